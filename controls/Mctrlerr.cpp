/*
 * Turns a numeric error code and one text argument into a bilingual exception. RaiseCtrlsError
 * builds and throws the object, and its constructor composes the plain message from the code and
 * the matching catalogue entry. The description is looked up again at each call, so it follows the
 * current Language, while the stored message keeps the wording chosen when it was composed. Code
 * and Text are the only state this class adds to its base.
 */
#include "controls/Mctrlerr.h"

namespace {

// One row of the table searched by code. Both wordings need the marker wherever the argument
// should appear, since each is filled in separately.
struct CatalogueEntry {
  int code;
  const char* english;
  const char* polish;
};

// {T} marks where the exception's text goes.
constexpr CatalogueEntry catalogue[] = {
    {501, "Date exceeds minimum of {T}", "Data przekracza minimalną {T}"},
    {502, "Date exceeds maximum of {T}", "Data przekracza maksymalną {T}"},
    {511, "Section name '{T}' contains illegal characters", "Nazwa sekcji '{T}' zawiera niedozwolone znaki"},
    {512, "Section name '{T}' begins with illegal character",
     "Nazwa sekcji '{T}' rozpoczyna się od niedozwolonego znaku"},
    {513, "Section name '{T}' already used in this section list",
     "Nazwa sekcji '{T}' już została użyta w tej liście sekcji"},
    {514, "Section was not added to section list", "Sekcja nie została dodana do listy"},
    {515, "Section index {T} out of bounds", "Indeks sekcji {T} znajduje się poza zakresem listy"},
    {516, "Section with name '{T}' was not found", "Nie znaleziono sekcji o nazwie '{T}'"},
    {521, "Configuration parameter name '{T}' contains illegal characters",
     "Nazwa parametru konfiguracji '{T}' zawiera niedozwolone znaki"},
    {522, "Configuration parameter name '{T}' begins with illegal character",
     "Nazwa parametru konfiguracji '{T}' rozpoczyna się od niedozwolonego znaku"},
    {523, "Configuration parameter name '{T}' already used in this configuration parameter list",
     "Nazwa parametru konfiguracji '{T}' już została użyta w tej liście parametrów"},
    {524, "Configuration parameter was not added to configuration parameter list",
     "Parametr konfiguracji nie został dodany do listy"},
    {525, "Configuration parameter index {T} out of bounds",
     "Indeks parametru konfiguracji {T} znajduje się poza zakresem listy"},
    {526, "Configuration parameter with name '{T}' was not found",
     "Nie znaleziono parametru konfiguracji o nazwie '{T}'"},
    {531, "Hint button name '{T}' contains illegal characters",
     "Nazwa przycisku podpowiedzi '{T}' zawiera niedozwolone znaki"},
    {532, "Hint button name '{T}' begins with illegal character",
     "Nazwa przycisku podpowiedzi '{T}' rozpoczyna się od niedozwolonego znaku"},
    {533, "Hint button name '{T}' already used in this hint button list",
     "Nazwa przycisku podpowiedzi '{T}' już została użyta w tej liście przycisków"},
    {534, "Hint button was not added to hint button list", "Przycisk podpowiedzi nie został dodany do listy"},
    {535, "Hint button index {T} out of bounds", "Indeks przycisku podpowiedzi {T} znajduje się poza zakresem listy"},
    {536, "Hint button with name '{T}' was not found", "Nie znaleziono przycisku podpowiedzi o nazwie '{T}'"},
    {541, "Tool icon name '{T}' contains illegal characters", "Nazwa ikonki paska '{T}' zawiera niedozwolone znaki"},
    {542, "Tool icon name '{T}' begins with illegal character",
     "Nazwa ikonki paska '{T}' rozpoczyna się od niedozwolonego znaku"},
    {543, "Tool icon name '{T}' already used in this tool icon list",
     "Nazwa ikonki paska '{T}' już została użyta w tej liście ikonek"},
    {544, "Tool icon was not added to tool icon list", "Ikonka paska nie została dodana do listy"},
    {545, "Tool icon index {T} out of bounds", "Indeks ikonki paska {T} znajduje się poza zakresem listy"},
    {546, "Tool icon with name '{T}' was not found", "Nie znaleziono ikonki paska o nazwie '{T}'"},
    {547, "Tool button was not added to tool button list", "Przycik paska nie został dodany do listy"},
    {548, "Tool button index {T} out of bounds", "Indeks przycisku paska {T} znajduje się poza zakresem listy"},
};

}  // namespace

// Code and Text must be set before the body runs, because UpdateMessage reads both.
EMCtrlsError::EMCtrlsError(int code, const AnsiString& text, const Exception* inner)
    : EMException(inner), Code(code), Text(text) {
  UpdateMessage();
}

// UpdateMessage is not run here, so the message is whatever the base copy carries over.
EMCtrlsError::EMCtrlsError(const EMCtrlsError& other) : EMException(other), Code(other.Code), Text(other.Text) {}

// The plain message carries the code and the description, for logs.
void EMCtrlsError::UpdateMessage() {
  // With Language 1, code 525 and text "7" give "CTRLS/525: Configuration parameter index 7 out of
  // bounds". An uncatalogued code such as 999 gives just "CTRLS/999", without the colon.
  std::string d = VelDescription();
  SetMessage(VelCode() + (d.empty() ? std::string() : ": " + d));
}

AnsiString EMCtrlsError::VelCode() const { return "CTRLS/" + std::to_string(Code); }

AnsiString EMCtrlsError::VelMessage() const {
  // Any Language other than 1 selects Polish, here and in VelDescription.
  return Language == 1 ? "Control component error" : "Błąd komponentu kontrolki";
}

AnsiString EMCtrlsError::VelDescription() const {
  // A linear search in which the first entry with the code wins, so codes should stay unique.
  for (const auto& e : catalogue) {
    if (e.code != Code) continue;
    std::string s = Language == 1 ? e.english : e.polish;
    auto at = s.find("{T}");
    // Only the first marker is replaced, and its length is the 3. Entries without one, such as
    // 514, ignore Text.
    if (at != std::string::npos) s.replace(at, 3, Text);
    return s;
  }
  return {};
}

// The caller owns the new object. It gets the same code and text but a null inner exception, and
// its message is composed afresh in the current Language.
EMException* EMCtrlsError::Clone() const { return new EMCtrlsError(Code, Text, nullptr); }

void EMCtrlsError::Assign(const EMException* other) {
  EMException::Assign(other);
  // The base part is copied for any source; code and text need both the class-name test and the
  // cast to succeed. A null source leaves them unchanged.
  if (other && IsNameOfObjectParentClass(other, "EMCtrlsError", true)) {
    if (auto* o = dynamic_cast<const EMCtrlsError*>(other)) {
      Code = o->Code;
      Text = o->Text;
    }
  }
}

void RaiseCtrlsError(int code, const AnsiString& text) { throw EMCtrlsError(code, text, nullptr); }
