// What the layouts of the menu's pages share, and the pages themselves.
#pragma once

#include "ui/sound/sound_controller.h"
#include "ui/theme.h"

namespace marl {

inline constexpr Vec2 kListPageSize{1500, 900}, kTilePageSize{1360, 760};

// A page that the cross closes, and one below it, at first hidden, that has a way back instead.
theme::PopupFrame MenuPage(theme::Node parent, std::string name, theme::Words title, Vec2 size);
theme::PopupFrame MenuSubPage(theme::Node parent, std::string name, theme::Words title, const theme::Handler& back);
// Adds a large tile to a page of kTilePageSize, three to a row.
Ref<Button> MenuTile(const theme::PopupFrame& page, std::string name, theme::Art icon, theme::Words words,
                     const theme::Handler& handler);
// The guide saying that a list is empty; at first hidden.
Ref<Object> EmptyListNote(theme::Node parent, theme::Words words);
Ref<Button> Sounding(Ref<Button> button, std::string sound = "click");

Object& BuildNoticePage(Object& parent);
Object& BuildRankingPage(Object& parent);
Object& BuildShipHistory(Object& parent, const theme::Handler& back);

}  // namespace marl
