// The square's screen: a pig's information, confirming a pair, renting a male, and the news of the player's own.
#pragma once

#include <deque>

#include "square/rentals.h"
#include "square/screens/widgets.h"
#include "square/square_pig_controller.h"

namespace marl {

class Square_PairManager;

class Square_MainUIManager : public Component {
 public:
  static inline Ref<Square_MainUIManager> Instance;
  Square_MainUIManager() { Instance = this; }

  void UpdatePigMaxNum();
  void ShowPariManagerInfo(int tab);
  // Takes the place just chosen for the coming pair, or none.
  void GetPairPlaceMain();
  // The number of the place that is both of these, or -1.
  static int CheckPairPlace(const Ref<Object>& father_place, const Ref<Object>& mother_place);

  // A pig's information (main_ui_manager.cpp). `firstVaccination`: she has just been given her drops.
  Task<> PigInfoPopup(Ref<Square_PigController> pig, bool firstVaccination, Vec2 touchPos);
  Task<> CloseInfo();
  Task<> ShowPartnerKinds();
  void WatchAdvertisement();

  // Confirming a pair
  void ShowMatingKindInfo(Square_PigController& father, Square_PigController& mother);
  void ConfirmPair();
  void CancelPair();

  // Renting a male (main_ui_rentals.cpp)
  Task<> RentMaleInfoEvent(int row);
  Task<> RentMale();
  Task<> VisitPigBtnEvent();

  // News of the player's males: those that have left come before those that are back.
  void SendRentalData(const std::vector<square::LoanNews>& rented);
  void SendOfferData(const std::vector<square::LoanNews>& back);
  Task<> CloseRentalOfferPopInfoBtnEvent();

  // ---- Set by the layout

  Ref<Object> MoveRightUIObj;
  Ref<Square_PairManager> pair_manager;

  Ref<Square_Popup> PopUpInfo;
  Square_PigView InfoMainView;
  Ref<Image> PillImage;
  Ref<Object> Born_Group;
  Ref<Text> PopInfoBornTimeText, InfoFunctionText;
  Color BornTimeColor = kBlack, HalvedBornTimeColor = kBlack;
  Ref<Button> ADBornTimeBtn, InfoFunctionBtn;
  Ref<Object> RentalMalePig_Group, RentalFamalePig_Group;
  Square_UIPool rentalMalePigPool, rentalFamalePigUIPool;
  Square_PigView RentMaleInfo;
  Ref<Text> RentMaleInfoRentalLoan;

  Ref<Square_Popup> MatingKind;
  Square_PigView MatingFather, MatingMother;
  Square_UIPool matingKindPigUIPool;
  Ref<Text> MatingKindBornTimeText;

  Ref<Square_Popup> VisitPig, RentalOffer_Info;
  Square_PigView VisitPigView, Rental_Group, Offer_Group;

 private:
  void Awake() override;
  void Start() override;

  void ShowInfoView(const Ref<Object>& view);
  void ShowPairStates(const PigData& stored);
  void ShowBornTime();
  // A free place for a pair of these kinds; or none, and the player is told why.
  std::optional<int> PlaceForPair(std::initializer_list<int> kinds) const;
  void ShowRentalOfferPopInfo();

  Ref<Square_PigController> shown_pig_, fatherPigControl, motherPigControl;
  Ref<Object> fatherPlace, motherPlace;
  std::vector<int> partner_kinds_;
  square::Offer offer_;
  int currentPigNum = 0, squareSceneMaxPigNum = 0, makePairPlace = 0;
  std::deque<square::LoanNews> getRentalData, getOfferData;
};

}  // namespace marl
