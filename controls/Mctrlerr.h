#pragma once
// EMCtrlsError: the one coded exception the control library raises.
#include "qx7tools/Mexcept.h"

#include <string>

class EMCtrlsError : public EMException {
public:
  // The library always passes a null inner exception.
  EMCtrlsError(int Code, const AnsiString& Text, const Exception* Inner = nullptr);
  EMCtrlsError(const EMCtrlsError& other);

  int VelIcon() const override { return 1; }
  // "CTRLS/" and the code.
  AnsiString VelCode() const override;
  AnsiString VelMessage() const override;
  // The catalogue text of Code with Text inserted; empty for an unknown code.
  AnsiString VelDescription() const override;
  EMException* Clone() const override;
  // Copies code and text too when other is an EMCtrlsError.
  void Assign(const EMException* other) override;

  int Code = 0;
  AnsiString Text;

private:
  void UpdateMessage();
};

// Throws EMCtrlsError(code, text, null).
[[noreturn]] void RaiseCtrlsError(int code, const AnsiString& text = AnsiString());
