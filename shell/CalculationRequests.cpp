/*
 * Keeps the bookkeeping of calculation requests: the source view and the order copy sit in two
 * maps keyed by request ID, and held results wait in a first-in, first-out queue. A request counts
 * as open while its source view is recorded, and Take or Forget erases both entries at once.
 */
#include "shell/CalculationRequests.h"

#include "platform/Text.h"

std::string TCalculationRequests::NewID(const std::string& station, const std::string& user,
                                        const std::string& stamp) {
  // Pre-increment: the first ID ends in 1.
  return text::Format("%s-%s-%s-%s", {station, user, stamp, std::to_string(++FSequence)});
}

void TCalculationRequests::Add(const std::string& id, std::int32_t sourceViewID,
                               std::unique_ptr<TCustomClientOrder> copy) {
  FSourceViews[id] = sourceViewID;
  FCopies[id] = std::move(copy);
}

void TCalculationRequests::Forget(const std::string& id) {
  FSourceViews.erase(id);
  FCopies.erase(id);
}

TCalculationRequests::TAnswered TCalculationRequests::Take(const std::string& id) {
  TAnswered answered;
  // An unknown ID yields no copy and no source view.
  if (auto it = FCopies.find(id); it != FCopies.end()) {
    answered.Copy = std::move(it->second);
    FCopies.erase(it);
  }
  if (auto it = FSourceViews.find(id); it != FSourceViews.end()) {
    answered.SourceViewID = it->second;
    FSourceViews.erase(it);
  }
  return answered;
}

void TCalculationRequests::Hold(std::unique_ptr<TCustomClientOrder> result) {
  FHeld.push_back(std::move(result));
}

std::unique_ptr<TCustomClientOrder> TCalculationRequests::NextHeld() {
  if (FHeld.empty()) return nullptr;
  auto next = std::move(FHeld.front());
  FHeld.pop_front();
  return next;
}

// FSequence is kept, so IDs made after a Clear stay unique.
void TCalculationRequests::Clear() {
  FCopies.clear();
  FHeld.clear();
  FSourceViews.clear();
}
