/*
 * Gives any exception a uniform set of display texts and sends it to one replaceable display.
 * TextsOf asks an EMException through its virtual methods and builds plain texts for everything
 * else; ShowExceptionNow passes the exception to the installed display or prints those texts
 * itself. Inner exceptions are kept as copies, so they outlive the handler that caught them.
 */
#include "qx7tools/Mexcept.h"

#include <iostream>
#include <mutex>

int EMException::Language = 0;

namespace {
std::mutex displayMutex;
EMException::Display display;

// A copy of any exception good enough to be kept as an inner one.
std::shared_ptr<const std::exception> CopyOf(const std::exception* e) {
  if (!e) return nullptr;
  if (auto em = dynamic_cast<const EMException*>(e)) return std::shared_ptr<const std::exception>(em->Clone());
  // Only the message survives for these; the original class is replaced by Exception.
  if (auto ex = dynamic_cast<const Exception*>(e)) return std::make_shared<Exception>(ex->Message());
  return std::make_shared<Exception>(e->what());
}
}  // namespace

EMException::EMException(const std::exception* inner) : inner_(CopyOf(inner)) {}
EMException::EMException(const EMException& other) : Exception(other.Message()), inner_(other.inner_) {}
EMException::~EMException() = default;

std::string EMException::VelTitle() const { return Language == 1 ? "Error" : "Błąd"; }

// Carries the message alone into a plain EMException, so a subclass whose own texts must survive
// as an inner exception has to override this.
EMException* EMException::Clone() const {
  auto* e = new EMException(nullptr);
  e->SetMessage(Message());
  return e;
}

void EMException::Assign(const EMException* other) {
  if (!other || other == this) return;
  SetMessage(other->Message());
  inner_ = other->inner_;
}

std::string EMException::InnerText() const { return inner_ ? inner_->what() : std::string(); }

void EMException::SetDisplay(Display d) {
  std::lock_guard<std::mutex> lock(displayMutex);
  display = std::move(d);
}

EMException::Texts EMException::TextsOf(const std::exception* e) {
  Texts t;
  // The cast of a null e gives null, so null reaches the last branch.
  if (auto em = dynamic_cast<const EMException*>(e)) {
    t.icon = em->VelIcon();
    t.title = em->VelTitle();
    t.code = em->VelCode();
    t.message = em->VelMessage();
    t.description = em->VelDescription();
  } else if (e) {
    t.title = Language == 1 ? "Error" : "Błąd";
    t.message = e->what();
  } else {
    t.title = Language == 1 ? "Error" : "Błąd";
    t.message = Language == 1 ? "Unknown exception" : "Nieznany wyjątek";
  }
  return t;
}

void EMException::ShowExceptionNow(const std::exception* e) {
  Display d;
  {
    std::lock_guard<std::mutex> lock(displayMutex);
    // Copied under the lock but called outside it, so a display may itself call SetDisplay or show
    // another exception without a deadlock.
    d = display;
  }
  if (d) {
    d(e);
    return;
  }
  Texts t = TextsOf(e);
  std::cerr << t.title << (t.code.empty() ? "" : " [" + t.code + "]") << ": " << t.message;
  if (!t.description.empty()) std::cerr << "\n" << t.description;
  std::cerr << std::endl;
}

bool IsNameOfObjectParentClass(const TObject* obj, std::string_view className, bool withParents) {
  if (!obj) return false;
  return withParents ? obj->InheritsFromName(className) : obj->ClassNameIs(className);
}

bool IsNameOfObjectParentClass(const std::exception* e, std::string_view className, bool withParents) {
  if (!e) return false;
  // typeid on the dereferenced pointer gives the thrown object's real class, not std::exception.
  return withParents ? TypeInheritsFromName(typeid(*e), className) : SameText(ClassNameOf(typeid(*e)), className);
}
