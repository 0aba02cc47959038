/*
 * Hands pointer events to the gestures on the objects under each press, and settles which gesture
 * goes first when several want the same pointer. Press records a share for each pairing of pointer
 * and gesture; Move, Release and Lose deliver through those shares, and the last two then end
 * them. Claim marks a gesture's shares, which outbids rivals at once and makes IsBlocked true for
 * them while the marked shares last. A pointer must therefore pass through Press before the other
 * calls reach any gesture.
 */
#include "engine/input/pointer_core.h"
#include "engine/input/touch_layers.h"

namespace marl {
namespace {

// One gesture's share in one pointer. Any callback may end any share, so they are looked up anew before each call.
struct Share {
  int pointer_id;
  Ref<Gesture> gesture;
  int level;  // 0 on the object that was hit, growing outwards
  bool claimed = false;
};

std::vector<Share> shares;
std::vector<Ref<Gesture>> busy;  // those that hear OnFrame

bool IsCurrent(const Share& share) {
  return share.gesture && std::ranges::any_of(shares, [&](const Share& other) {
           return other.pointer_id == share.pointer_id && other.gesture == share.gesture;
         });
}

const Pointer* Find(const Pointers& pointers, int id) {
  const auto found = std::ranges::find(pointers, id, &Pointer::id);
  return found == pointers.end() ? nullptr : &*found;
}

template <class Visit>
void ForEachShare(const Pointers& pointers, Visit visit) {
  // Walks a copy, because a callback that withdraws a gesture erases from the list itself.
  for (const Share& share : std::vector(shares)) {
    const Pointer* pointer = Find(pointers, share.pointer_id);
    if (pointer && IsCurrent(share)) Guarded("gesture", [&] { visit(*share.gesture, *pointer); });
  }
}

void EndShares(const Pointers& pointers) {
  std::erase_if(shares, [&](const Share& share) { return Find(pointers, share.pointer_id); });
}

// Whether the holder of `claim` goes before the holder of `other`.
bool Outranks(const Share& claim, const Share& other) {
  // A claim beats its own level and those further out: one at level 1 outranks shares at levels 1
  // and 2, but not one at level 0.
  return claim.claimed && claim.gesture && other.gesture && claim.pointer_id == other.pointer_id &&
         claim.gesture != other.gesture && claim.level <= other.level && !other.gesture->shares_pointers;
}

std::vector<Object*> ObjectsReachedBy(const PointerHit& hit) {
  std::vector<Object*> objects;
  for (Object* object = hit.target.get(); object; object = object->ParentOrNull()) objects.push_back(object);
  Object* scene_wide = FullscreenTouchLayer::Target().get();
  // Comes last and so gets the outermost level: after a hit object with two ancestors (levels 0 to
  // 2) it is level 3. If it is already among the ancestors it keeps its place there, so its
  // gestures get no second share.
  if (scene_wide && !hit.on_interface && !std::ranges::count(objects, scene_wide)) objects.push_back(scene_wide);
  return objects;
}

const FrameHook shutdown_hook(Phase::kShutdown, [] {
  shares.clear();
  busy.clear();
});

}  // namespace

void GestureRouter::Press(const Pointers& pointers) {
  for (const Pointer& pointer : pointers) {
    int level = 0;
    for (const Object* object : ObjectsReachedBy(pointer.press)) {
      for (const Ref<Gesture>& gesture : object->GetAll<Gesture>()) {
        if (!gesture->IsActiveAndEnabled()) continue;
        shares.push_back({pointer.id, gesture, level});
        gesture->pointers_.push_back(pointer);
        if (!std::count(busy.begin(), busy.end(), gesture)) busy.push_back(gesture);
      }
      ++level;
    }
  }
  // Runs only after all shares exist, so that a claim made in OnPress already meets every rival.
  ForEachShare(pointers, [](Gesture& gesture, const Pointer& pointer) { gesture.OnPress(pointer); });
}

void GestureRouter::Move(const Pointers& pointers) {
  std::set<const Gesture*> told;
  ForEachShare(pointers, [&](Gesture& gesture, const Pointer&) {
    // A gesture holding two moved pointers hears one OnMove, after both of its copies are brought
    // up to date.
    if (!told.insert(&gesture).second) return;
    for (Pointer& held : gesture.pointers_) {
      if (const Pointer* current = Find(Touch::All(), held.id)) held = *current;
    }
    gesture.OnMove();
  });
}

void GestureRouter::Release(const Pointers& pointers) {
  ForEachShare(pointers, [](Gesture& gesture, const Pointer& pointer) {
    std::erase_if(gesture.pointers_, [&](const Pointer& held) { return held.id == pointer.id; });
    gesture.OnRelease(pointer);
  });
  EndShares(pointers);
}

void GestureRouter::Lose(const Pointers& pointers) {
  ForEachShare(pointers, [](Gesture& gesture, const Pointer& pointer) {
    std::erase_if(gesture.pointers_, [&](const Pointer& held) { return held.id == pointer.id; });
    // When two held pointers are lost together, only the second removal empties the list and
    // reports the loss.
    if (gesture.pointers_.empty()) gesture.OnLost();
  });
  EndShares(pointers);
}

void GestureRouter::EndFrame() {
  for (const Ref<Gesture>& gesture : std::vector(busy)) {
    if (gesture) Guarded("gesture", [&] { gesture->OnFrame(); });
  }
  // A gesture without pointers stays as long as it is waiting, so it still hears OnFrame after its
  // last release.
  std::erase_if(busy, [](const Ref<Gesture>& gesture) {
    return !gesture || (gesture->pointers_.empty() && !gesture->IsWaiting());
  });
}

void GestureRouter::Claim(Gesture& winner) {
  // Gathered before any call, since OnOutbid may change the shares being walked.
  std::vector<Ref<Gesture>> losers;
  for (Share& claim : shares) {
    if (claim.gesture != &winner) continue;
    claim.claimed = true;
    for (const Share& other : shares) {
      if (Outranks(claim, other)) losers.push_back(other.gesture);
    }
  }
  const Ref<Gesture> alive(winner);
  for (const Ref<Gesture>& loser : losers) {
    if (loser && alive) loser->OnOutbid(winner);
  }
}

bool GestureRouter::IsBlocked(const Gesture& gesture) {
  return std::ranges::any_of(shares, [&](const Share& own) {
    return own.gesture == &gesture &&
           std::ranges::any_of(shares, [&](const Share& claim) { return Outranks(claim, own); });
  });
}

// The claim marks go with the shares, so rivals that this gesture blocked are free again.
void GestureRouter::Withdraw(Gesture& gesture) {
  std::erase_if(shares, [&](const Share& share) { return share.gesture == &gesture; });
  gesture.pointers_.clear();
  gesture.Reset();
}

}  // namespace marl
