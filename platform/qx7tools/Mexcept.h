#pragma once
// EMException: the base of every coded exception, and the exception display.
#include "vcl/core/Classes.h"

#include <functional>
#include <memory>
#include <string>

class EMException : public Exception {
public:
  // inner: the exception that caused this one, or null; a copy is kept.
  explicit EMException(const std::exception* inner = nullptr);
  EMException(const EMException& other);
  ~EMException() override;

  // The pieces of the error window, in the display's order.
  virtual int VelIcon() const { return 0; }
  virtual std::string VelTitle() const;
  virtual std::string VelCode() const { return {}; }
  virtual std::string VelMessage() const { return Message(); }
  virtual std::string VelDescription() const { return {}; }
  virtual EMException* Clone() const;
  // Copies the message and the inner exception of other.
  virtual void Assign(const EMException* other);

  const std::exception* Inner() const { return inner_.get(); }
  // The inner exception's text ("" without one).
  std::string InnerText() const;

  // 1 selects English texts, any other value Polish.
  static int Language;

  // Shows e (null: an unknown exception) at once through the display and returns.
  static void ShowExceptionNow(const std::exception* e);
  using Display = std::function<void(const std::exception* e)>;
  // Replaces the display (the programs show a window, tests record); null
  // restores the default, which writes to standard error.
  static void SetDisplay(Display display);
  // The texts a display shows for any exception.
  struct Texts {
    int icon = 0;
    std::string title, code, message, description;
  };
  static Texts TextsOf(const std::exception* e);

private:
  std::shared_ptr<const std::exception> inner_;
};

// The object's class or one of its ancestors bears the name (ignoring case).
bool IsNameOfObjectParentClass(const TObject* obj, std::string_view className, bool withParents = true);
bool IsNameOfObjectParentClass(const std::exception* e, std::string_view className, bool withParents = true);
