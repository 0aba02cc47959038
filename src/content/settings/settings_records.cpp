/*
 * Converts the settings records to JSON and back, using one list of members per record for both
 * directions. MARL_RECORD turns such a list into Members<Record>::Each, and the general Codec
 * walks it to read or write each member through that member's own Codec. Specializations handle
 * plain values, vectors and ordered maps, so nested records resolve by recursion. ReadSettingsJson
 * and WriteSettingsJson are the entry points, instantiated at the end for the records that make up
 * whole files.
 */
#include "content/settings/settings_records.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_depth.h"
#include "engine/base/text.h"

namespace marl {
namespace {

using Json = nlohmann::ordered_json;

// Calls `visit(name, member)` for each member of a record, in the order of the file.
template <class Record>
struct Members;

// The member's name is also its JSON key, so renaming a member in the header changes the file
// format.
#define MARL_MEMBER(name) visit(#name, record.name);
// Because `record` is `auto&`, the same Each accepts a mutable record for reading and a const one
// for writing.
#define MARL_RECORD(Record, ...)                                                                                       \
  template <>                                                                                                          \
  struct Members<Record> {                                                                                             \
    static void Each(auto& record, auto visit) { NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MARL_MEMBER, __VA_ARGS__)) } \
  };

// A member left out of its list still compiles, but is neither read nor written, and so is also
// missed when two records are compared by their written form. The order of a list is the order of
// the output.
MARL_RECORD(FBXMaterial, FBXMaterialData)
MARL_RECORD(ItemFBXMaterial, FBXMaterialData, ItemAnimationStates)
MARL_RECORD(EatSpecialData, SpecialData)
MARL_RECORD(ClassABFileInformation, Version, PigFBXMaterialData, FoodFBXMaterialData, ItemFBXMaterialData,
            CallClassSpecialPigEatData, CallItemFBXAnimationData)
MARL_RECORD(AnimationData, UsePigKind, AnimationName)
MARL_RECORD(ColorAnimationData, Light, Dark)
MARL_RECORD(MaterialData, CallMaterialColorAnimationData)
MARL_RECORD(ClassSpecialPigData, Version, SpecialPigiconData, SpecialPigGrowingData, SpecialPigGrowingControlData,
            PigSleepParticlePosControlData)
MARL_RECORD(SetFunbaPosData, MinX, MaxX, MinZ)
MARL_RECORD(ClearPigData, ObjectName, ObjectId, ColliderID, SetFunbaPos)
MARL_RECORD(Vec3, x, y, z)
MARL_RECORD(Color32, r, g, b, a)
MARL_RECORD(FenceKindInfo, FenceKindId, FenceKindRotation)
MARL_RECORD(FenceKindIdData, FenceKind)
MARL_RECORD(EffectsMaterial, States, Light, Dark)
MARL_RECORD(ItemNoData, ItemNo)
MARL_RECORD(RanageData, Min_x, Max_x, Min_z, Max_z)
MARL_RECORD(ColliderData, Center, Size)
MARL_RECORD(LandingData, Height, LandingTime)
MARL_RECORD(StopHeightData, StopHeight, NavmashOffest)
MARL_RECORD(DecoSetData, Interactive, InteractiveAnimation, DecoSize, DecoMovePosition, DecoRotation, SetGrazingRange,
            HideTriggerRange, CheckRange, BounceOffDistance, FarmRanageData, HobokuRanageData, SetColliderData, IsDrop,
            LandingHeight, Landinglow, DropStopManager, SetFoodColliderDecoY, IsUnbrella, RightUnbrellaPosition,
            LeftUnbrellaPosition, IsLockPosition, IsLockRotation, LockRotation)
MARL_RECORD(AdornmentUserDataInfo, JsonVersion, AdornmentType, TruckData, PigInTruckData, FarmSceneFenceData,
            MapSceneFenceData, FarmSceneSettingFlowerbushData, LightingEffectsItem, SaveItemNo, DecoData,
            AnniversarySpaceshipModel)
MARL_RECORD(AssetBundleManifestData, Name, CRC)
MARL_RECORD(Rovo_ABData, AssetBundleManifestVerification)

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
struct Codec {
  // Starts from a default record and overwrites what the file supplies. For SetFunbaPosData,
  // {"MinX": 2, "MaxX": null} gives MinX 2 and leaves MaxX and MinZ at 0. Names that are not in
  // the list are ignored.
  static T Read(const Json& json) {
    if (!json.is_object()) throw FormatError("a settings record must be an object");
    T record{};
    Members<T>::Each(record, [&]<class Member>(const char* name, Member& member) {
      if (json.contains(name) && !json[name].is_null()) member = Codec<Member>::Read(json[name]);
    });
    return record;
  }
  static Json Write(const T& record) {
    Json json = Json::object();
    Members<T>::Each(record, [&]<class Member>(const char* name, const Member& member) {
      json[name] = Codec<Member>::Write(member);
    });
    return json;
  }
};

template <Plain T>
struct Codec<T> {
  static T Read(const Json& json) {
    // The library converts numbers without a range check, so the value is first tested as a
    // double: 3000000000 for an int, or -1 for an unsigned check sum, throws. A fraction within
    // range passes, and 2.7 becomes 2 in an int. Bools skip the test because the library refuses
    // to read true or false as a double.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      const double number = json.get<double>();
      if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) {
        throw FormatError("a setting's number is out of range");
      }
    }
    return json.get<T>();
  }
  static Json Write(const T& value) { return value; }
};

template <class T>
struct Codec<std::vector<T>> {
  static std::vector<T> Read(const Json& json) {
    std::vector<T> list;
    // Asking for the array type throws on anything else. Iterating over the Json value itself
    // would also accept an object or take a lone number as a single element.
    for (const Json& element : json.get_ref<const Json::array_t&>()) list.push_back(Codec<T>::Read(element));
    return list;
  }
  static Json Write(const std::vector<T>& list) {
    Json json = Json::array();
    for (const T& element : list) json.push_back(Codec<T>::Write(element));
    return json;
  }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
  static OrderedMap<Key, Value> Read(const Json& json) {
    // A map is stored as two parallel arrays, which lets int keys remain numbers. A missing array
    // counts as empty, and arrays of unequal length yield an empty map, not a partial one.
    const Json keys = json.value("m_keys", Json::array()), values = json.value("m_values", Json::array());
    OrderedMap<Key, Value> map;
    if (keys.size() != values.size()) return map;
    // A repeated key keeps its first place but takes its last value: keys 3, 5, 3 with values a,
    // b, c give 3 -> c, then 5 -> b.
    for (size_t i = 0; i < keys.size(); ++i) map[Codec<Key>::Read(keys.at(i))] = Codec<Value>::Read(values.at(i));
    return map;
  }
  static Json Write(const OrderedMap<Key, Value>& map) {
    Json keys = Json::array(), values = Json::array();
    for (const auto& [key, value] : map) {
      keys.push_back(key);
      values.push_back(Codec<Value>::Write(value));
    }
    // The library turns a braced list of pairs into an object when each pair begins with a string.
    return {{"m_keys", keys}, {"m_values", values}};
  }
};

}  // namespace

template <class Record>
Record ReadSettingsJson(std::string_view text) {
  // The depth check works on the raw text, so it has to come before the parser builds anything
  // from it.
  RequireShallowJson(text);
  return Codec<Record>::Read(Json::parse(text));
}

template <class Record>
std::string WriteSettingsJson(const Record& record) {
  // Defaults are written out too, and members keep their listed order, so records with equal
  // contents give equal text. ReplaceIfDifferent depends on this.
  return Codec<Record>::Write(record).dump();
}

// The template bodies are visible only in this source file, so other files can link only to the
// instantiations made here. A record for a new settings file needs its own line below.
#define MARL_SETTINGS_FILE(Record)                            \
  template Record ReadSettingsJson<Record>(std::string_view); \
  template std::string WriteSettingsJson(const Record&);

MARL_SETTINGS_FILE(ClassABFileInformation)
MARL_SETTINGS_FILE(ClassModelAnimationData)
MARL_SETTINGS_FILE(ClassModelMaterialData)
MARL_SETTINGS_FILE(ClassSpecialPigData)
MARL_SETTINGS_FILE(ClassClearPigControl)
MARL_SETTINGS_FILE(AdornmentUserDataInfo)
MARL_SETTINGS_FILE(Rovo_ABData)

}  // namespace marl
