#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/Order.h"

// The calculation requests of one view: each request's ID, the source view
// that asked and the copy of the order taken when it asked, and the results
// that arrived while a modal dialog was up, in arrival order.
class TCalculationRequests {
 public:
  // A request ID unique for the life of the view: the station, the user, the
  // stamp "mmssnnn" (month, second, minute) and a sequence number, so that two
  // requests in the same instant never share one.
  std::string NewID(const std::string& station, const std::string& user, const std::string& stamp);
  void Add(const std::string& id, std::int32_t sourceViewID,
           std::unique_ptr<TCustomClientOrder> copy);
  void Forget(const std::string& id);

  // What a result answers: the copy taken at the request (may be empty) and,
  // while the request is open, its source view. Taking it ends the request.
  struct TAnswered {
    std::unique_ptr<TCustomClientOrder> Copy;
    std::optional<std::int32_t> SourceViewID;
  };
  TAnswered Take(const std::string& id);
  bool IsOpen(const std::string& id) const { return FSourceViews.count(id) != 0; }
  std::size_t OpenCount() const { return FSourceViews.size(); }

  // Results held back while a modal dialog was on screen.
  void Hold(std::unique_ptr<TCustomClientOrder> result);
  std::unique_ptr<TCustomClientOrder> NextHeld();

  void Clear();

 private:
  std::uint64_t FSequence = 0;
  std::map<std::string, std::int32_t> FSourceViews;
  std::map<std::string, std::unique_ptr<TCustomClientOrder>> FCopies;
  std::deque<std::unique_ptr<TCustomClientOrder>> FHeld;
};
