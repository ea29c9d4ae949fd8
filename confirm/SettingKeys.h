#pragma once

// The keys of the user settings the module reads and writes (under the
// section the configuration names for the user), and the other sections it
// reads. One name each, so a misspelt key cannot read a default silently.
namespace setting {

// Read.
inline constexpr const char* Calculate = "Calculate";
inline constexpr const char* ChangeOrderShowModel = "ChangeOrderShowModel";
inline constexpr const char* EmptyString = "EmptyString";
inline constexpr const char* EnablePriceAndQuantityEditor = "EnablePriceAndQuantityEditor";
inline constexpr const char* IsUseGenericModel = "IsUseGenericModel";
inline constexpr const char* FieldSequence = "FieldSequence";
inline constexpr const char* FocusedButtonMode = "FocusedButtonMode";
inline constexpr const char* HideConfirmationBCAN = "HideConfirmationBCAN";
inline constexpr const char* ForceConfirmBox = "ForceConfirmBox";
inline constexpr const char* GTDDateAmountLimit = "GTDDateAmountLimit";
inline constexpr const char* SubmitAnywayOn = "SubmitAnywayOn";
inline constexpr const char* WorkOrderQtyOut = "WorkOrderQtyOut";
inline constexpr const char* ConfirmationWorkOrdPri = "ConfirmationWorkOrdPri";
inline constexpr const char* EnableWorkLotCheck = "EnableWorkLotCheck";
inline constexpr const char* TransferExch = "TransferExch";
inline constexpr const char* CustomInfoIni = "CustomInfoIni";

// Written by the "do not ask again" boxes ("Y" asks, "N" does not).
inline constexpr const char* ConfirmationPlaceOrd = "ConfirmationPlaceOrd";
inline constexpr const char* ConfirmationCancelOrd = "ConfirmationCancelOrd";
inline constexpr const char* ConfirmationClosePosition = "ConfirmationClosePosition";
inline constexpr const char* ConfirmationActOrd = "ConfirmationActOrd";
inline constexpr const char* ConfirmationInacOrd = "ConfirmationInacOrd";
inline constexpr const char* ConfirmationCancelBookedTrade = "ConfirmationCancelBookedTrade";

// Other sections.
inline constexpr const char* PlatformSection = "OMS_TRADEPLATFORM";
inline constexpr const char* ScaleSize = "ScaleSize";
inline constexpr const char* MarketMapSection = "OrderEntryMarketMap";
inline constexpr const char* SplitButtonSection = "SplitQtyByPercBtnCaption";

}  // namespace setting
