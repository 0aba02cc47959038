// A small map that keeps its entries in the order in which they were added.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace marl {

// Stores its pairs in a vector and searches it from the front, so lookups take linear time and
// iteration follows insertion. Assigning to a present key keeps its place; erasing and adding it
// again moves it to the end. The subscript operator appends a value-initialized entry for an
// absent key, while at() throws. Pointers and references to values can dangle after an insertion
// or an erasure, since the vector may move its entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  // Null when the key is absent.
  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  Value ValueOr(const Key& key, Value fallback) const { return contains(key) ? at(key) : fallback; }

  bool contains(const Key& key) const { return Find(key) != nullptr; }
  const Value& at(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("no such key in a settings table");
  }
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : entries_.emplace_back(key, Value{}).second;
  }
  void erase(const Key& key) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
  }
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace marl
