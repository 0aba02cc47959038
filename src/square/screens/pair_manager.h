// The square's register: past pairs, the males and their lending, the piglets that wait for a place, and past rentals.
#pragma once

#include <array>

#include "datastore/records.h"
#include "square/screens/widgets.h"

namespace marl {

class Square_PairManager : public Component {
 public:
  enum Tab { kPairHistory, kMaleManager, kWaitPigChild, kRentalHistory, kTabCount };

  // Then the register opens by itself, and cannot be closed.
  static bool HasTooManyWaiting();

  void Open(int tab);
  void Close() { PairManagerInfo->Close(); }
  void ShowList();
  void OpenRow(int row);
  Task<> SetOffer(bool offer);
  Task<> SayGoodbye();

  // ---- Set by the layout

  Ref<Square_Popup> PairManagerInfo, SayGoodByBG;
  std::vector<Ref<Toggle>> tabs;
  std::array<Ref<Object>, kTabCount> ToggleControl;              // the lists' pages
  std::array<Ref<Object>, kRentalHistory> ToggleContentControl;  // the details; rentals have none
  std::array<Square_UIPool, kTabCount> lists;
  Square_PigView HistoryMother, HistoryFather, MaleDetail, WaitChildDetail;
  Ref<Button> PairManagerInfoCloseBtn;
  Ref<Toggle> MaleManagerRentalControlBtn;
  Ref<Object> OfferControlBtnObj;
  Ref<Text> PairManagerInfoPairCountText, PairManagerInfoPigChildCountText, WaitPigChildRemindText;
  Color CountColor = kBlack, TooManyColor = kBlack;
  Ref<Image> SayGoodByPigIconImage;

 private:
  void Awake() override;

  void UpWaitPigInfo();
  void FillHistory();
  void FillMales();
  void FillWaiting();
  void FillRentals();
  void PairHistoryInformation(const StringMap& pair);
  void MalePigManagementInformation(const PigData& male);

  int pairManagerInfoId = kPairHistory;
  std::vector<StringMap> history_;
  std::vector<PigData> listed_pigs_;  // of the males' or the piglets' page
  std::optional<PigData> chosen_;
};

}  // namespace marl
