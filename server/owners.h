// Owners: who is asking, registration, names, owner cards and deletion.
#pragma once

#include "server/world.h"

namespace marl::server {

// Lower numbers belong to the neighbours, and 3 to the game's own stand-in owner.
inline constexpr int kFirstPlayerNo = 1001;
inline constexpr int kTopOwnerRank = 6;

// Public IDs. One that is malformed gives 0, which is nobody's number.
int OwnerOfId(std::string_view id);
std::string IdOfOwner(int owner);

// Identity. The two Verify functions return the owner, or throw Refusal.
bool OwnerExists(World& world, int owner);
int VerifyCheckId(World& world, int owner, std::string_view check_id);
int VerifyUuid(World& world, int owner, std::string_view uuid);
inline int SenderByUuid(World& world, const Form& form) {
  return VerifyUuid(world, form.Int("uno"), form.Text("uuid"));
}
inline int SenderByNumber(World& world, const Form& form) {
  return VerifyCheckId(world, form.Int("uno"), form.Text("checkId"));
}
inline int SenderById(World& world, const Form& form, const std::string& check_field = "checkId") {
  return VerifyCheckId(world, OwnerOfId(form.Text("id")), form.Text(check_field));
}
// For check values and shared keys.
void VerifyField(const Form& form, const std::string& field, std::string_view expected);

// Moving to another device. The one left behind cannot claim the farm again by a uuid reset.
void MoveToDevice(World& world, int owner, std::string_view uuid);
bool IsCurrentDevice(World& world, int owner, std::string_view uuid);
bool IsFormerDevice(World& world, int owner, std::string_view uuid);

// Empty for nobody and for a deleted owner.
std::string OwnerName(World& world, int64_t owner);

Endpoints OwnerEndpoints();

}  // namespace marl::server
