#pragma once
// EMDataError: what the data package raises for its own failures (an unknown
// field, no current record, a value that does not convert).
#include "qx7tools/Mexcept.h"

#include <string>

class EMDataError : public EMException {
public:
  explicit EMDataError(std::string message, const std::exception* inner = nullptr) : EMException(inner) {
    SetMessage(std::move(message));
  }
  EMException* Clone() const override { return new EMDataError(Message()); }
};
