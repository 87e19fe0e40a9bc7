/*
 * Turns the text of a print template into bands and copies them out on request. TMPrintProject
 * reads lazily: ReadBand calls Load, which parses the file on first use and keeps the bands until
 * the path changes. Parse goes line by line, has LineParser cut each line into tokens and check
 * the values, and applies them to the band that is open at that point. The file is read in one
 * pass, so a field can only name styles, columns and rows that stand above it in its band. The
 * first error throws, and no partly read template is kept.
 */
#include "qx7print/Mprproj.h"

#include "vcl/core/DbFiles.h"
#include "vcl/core/Props.h"
#include "vcl/core/Utf8.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// One word of a line. An absent value means there was no '=', as in "bold"; "text=" has a value
// that is empty.
struct Token {
  std::string key;
  std::optional<std::string> value;
};

// Reads one line. Each failed check ends in Fail, which throws with the path and line number, so
// the value readers need no error result.
class LineParser {
public:
  LineParser(const std::string& path, int line) : path_(path), line_(line) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw EMPrintError("Szablon wydruku " + path_ + ", wiersz " + std::to_string(line_) + ": " + what);
  }

  // Cuts a line into tokens: field "a b" cols=x:y autobreak gives four, the second with the key a
  // b. A '#' starts a comment only where a token would start, so inside a word or value it is an
  // ordinary character. No spaces may stand around '='.
  std::vector<Token> Split(const std::string& text) const {
    std::vector<Token> out;
    size_t i = 0;
    const size_t n = text.size();
    // isspace is undefined for negative values, which the bytes of UTF-8 letters can be where char
    // is signed, hence the cast.
    auto space = [&](size_t k) { return std::isspace(static_cast<unsigned char>(text[k])) != 0; };
    while (i < n) {
      while (i < n && space(i)) ++i;
      if (i >= n || text[i] == '#') break;
      Token t;
      if (text[i] == '"') {
        t.key = Quoted(text, i);
      } else {
        while (i < n && !space(i) && text[i] != '=') t.key += text[i++];
      }
      if (i < n && text[i] == '=') {
        ++i;
        std::string v;
        if (i < n && text[i] == '"') {
          v = Quoted(text, i);
        } else {
          while (i < n && !space(i)) v += text[i++];
        }
        t.value = v;
      }
      out.push_back(std::move(t));
    }
    return out;
  }

  int Int(const Token& t, int min, int max) const {
    const std::string v = Value(t);
    try {
      size_t used = 0;
      const int x = std::stoi(v, &used);
      // stoi stops at the first character that is no digit, so the length check is what refuses
      // "12mm". Text without a number and overflow throw, and all these cases meet at Fail below.
      if (used == v.size() && x >= min && x <= max) return x;
    } catch (const std::exception&) {
    }
    Fail("zła wartość " + t.key + "=" + v);
  }

  double Number(const Token& t) const {
    const std::string v = Value(t);
    try {
      size_t used = 0;
      const double x = std::stod(v, &used);
      // Both bounds are exclusive: 0 and 200 are refused, 199.5 passes. NaN fails the comparisons
      // too.
      if (used == v.size() && x > 0 && x < 200) return x;
    } catch (const std::exception&) {
    }
    Fail("zła wartość " + t.key + "=" + v);
  }

  const std::string& Value(const Token& t) const {
    if (!t.value) Fail("brak wartości " + t.key);
    return *t.value;
  }

  // "r,g,b" or "l,t,r,b"
  std::vector<int> Ints(const Token& t, size_t count, int max) const {
    std::vector<int> out;
    std::stringstream ss(Value(t));
    std::string part;
    while (std::getline(ss, part, ',')) {
      // Each part becomes a token with the same key, so Int checks it and an error names the
      // attribute. Trim allows a quoted "255, 0, 0"; an empty part, as in "1,,3", fails in Int.
      Token one{t.key, Trim(part)};
      out.push_back(Int(one, 0, max));
    }
    if (out.size() != count) Fail("zła wartość " + t.key + "=" + Value(t));
    return out;
  }

  // The caller passes the words for its direction, left and right or top and bottom, since both
  // directions share the same three values.
  uint8_t Alignment(const Token& t, const char* first, const char* second) const {
    const std::string& v = Value(t);
    if (v == first) return mpaLeftTop;
    if (v == second) return mpaRightBottom;
    if (v == "center") return mpaCenter;
    Fail("zła wartość " + t.key + "=" + v);
  }

private:
  // Starts with i on the opening quote and leaves it just past the closing one. A backslash
  // followed by n gives a line break; before another character it gives that character, so a quote
  // or backslash can be part of the text. The string must close on its own line.
  std::string Quoted(const std::string& text, size_t& i) const {
    std::string v;
    ++i;
    while (i < text.size() && text[i] != '"') {
      if (text[i] == '\\' && i + 1 < text.size()) {
        ++i;
        v += text[i] == 'n' ? '\n' : text[i];
      } else {
        v += text[i];
      }
      ++i;
    }
    if (i >= text.size()) Fail("niezamknięty cudzysłów");
    ++i;
    return v;
  }

  // A reference, so the path string must outlive the parser.
  const std::string& path_;
  int line_;
};

// A column or a row: its name, then its size, its text size and "inactive".
template <class Line>
void ReadBandLine(LineParser& lp, const std::vector<Token>& t, Line& line, const std::string& name,
                  const char* sizeKey, void (Line::*setSize)(int), const char* textKey,
                  void (Line::*setTextSize)(int)) {
  line.SetName(name);
  // Tokens 0 and 1 are the keyword and the name; attributes start at 2.
  for (size_t i = 2; i < t.size(); ++i) {
    const Token& a = t[i];
    if (a.key == sizeKey) (line.*setSize)(lp.Int(a, 0, 100000));
    else if (a.key == textKey) (line.*setTextSize)(lp.Int(a, 0, 1000));
    else if (a.key == "inactive") line.SetActive(false);
    else lp.Fail("nieznany atrybut " + a.key);
  }
}

}  // namespace

TMPrintProject::TMPrintProject(TComponent* owner) : TComponent(owner) {}
TMPrintProject::~TMPrintProject() = default;

void TMPrintProject::SetPath(const std::string& path) {
  if (!SetChanged(path_, path)) return;
  loaded_ = false;
  bands_.clear();
}

void TMPrintProject::Load() {
  if (loaded_) return;
  // Its descriptor, once closed, would take the database's locks with it.
  if (IsDatabaseFile(path_)) throw EMPrintError("To jest plik bazy danych programu, nie szablon wydruku: " + path_);
  std::ifstream in(path_, std::ios::binary);
  if (!in) throw EMPrintError("Nie można otworzyć szablonu wydruku " + path_);
  std::stringstream ss;
  ss << in.rdbuf();
  bands_ = Parse(ss.str(), path_);
  // Set only after Parse has succeeded: when reading throws, the next ReadBand tries the file
  // again.
  loaded_ = true;
}

bool TMPrintProject::ReadBand(TMPrintBand* band, const std::string& name, bool mustExist) {
  Load();
  // The map orders its keys with regard to case, so a lookup by key would miss names that differ
  // only in case; hence the walk with SameText.
  for (const auto& [n, b] : bands_) {
    if (SameText(n, Trim(name))) {
      band->CopyFrom(b.get());
      return true;
    }
  }
  if (mustExist) throw EMPrintError("Szablon wydruku " + path_ + " nie ma pasma " + name);
  return false;
}

std::map<std::string, std::unique_ptr<TMPrintBand>> TMPrintProject::Parse(const std::string& text,
                                                                          const std::string& path) {
  std::map<std::string, std::unique_ptr<TMPrintBand>> bands;
  // The open band, null between "end" and the next "band". The map owns it.
  TMPrintBand* band = nullptr;
  std::stringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // The file is read in binary and getline splits at the line feed only, so the carriage return
    // of a CR LF ending is removed here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    LineParser lp(path, number);
    std::vector<Token> t = lp.Split(line);
    if (t.empty()) continue;
    const std::string& word = t[0].key;
    // Handled before the name check below, because "end" takes no name.
    if (word == "end") {
      if (!band) lp.Fail("end bez band");
      band->StoreDefaultColumnWidths();
      band = nullptr;
      continue;
    }
    // The name must be a bare, non-empty word: "column width=50" fails here, as its second token
    // has a value.
    if (t.size() < 2 || t[1].value || t[1].key.empty()) lp.Fail("brak nazwy po " + word);
    const std::string& name = t[1].key;
    if (word == "band") {
      if (band) lp.Fail("brak end przed band " + name);
      // Compared as ReadBand compares; the map itself would accept two names that differ only in
      // case, and ReadBand would then reach just one of them.
      for (const auto& [n, b] : bands)
        if (SameText(n, name)) lp.Fail("powtórzone pasmo " + name);
      auto b = std::make_unique<TMPrintBand>();
      b->SetName(name);
      // Taken before the move below; the band keeps its address when the map takes ownership.
      band = b.get();
      bands.emplace(name, std::move(b));
      continue;
    }
    if (!band) lp.Fail(word + " poza pasmem");
    // Must run before Add, so that the search sees only earlier items of that kind.
    auto once = [&](bool exists) {
      if (exists) lp.Fail("powtórzona nazwa " + name);
    };
    if (word == "style") {
      once(band->FindStyle(name));
      TMPrintStyle* s = band->GetStyles()->Add();
      s->Name = name;
      for (size_t i = 2; i < t.size(); ++i) {
        const Token& a = t[i];
        if (a.key == "font") s->FontName = lp.Value(a);
        else if (a.key == "size") s->FontSize = lp.Number(a);
        else if (a.key == "bold") s->Bold = true;
        else if (a.key == "italic") s->Italic = true;
        else if (a.key == "underline") s->Underline = true;
        else if (a.key == "textbold") s->TextBold = true;
        else if (a.key == "textcondensed") s->TextCondensed = true;
        else if (a.key == "color") {
          auto c = lp.Ints(a, 3, 255);
          s->Color = RGB(c[0], c[1], c[2]);
        } else lp.Fail("nieznany atrybut " + a.key);
      }
    } else if (word == "column") {
      once(band->FindColumn(name));
      TMPrintColumn* c = band->GetColumns()->Add();
      ReadBandLine(lp, t, *c, name, "width", &TMPrintColumn::SetWidth, "textwidth", &TMPrintColumn::SetTextWidth);
    } else if (word == "row") {
      once(band->FindRow(name));
      TMPrintRow* r = band->GetRows()->Add();
      ReadBandLine(lp, t, *r, name, "height", &TMPrintRow::SetHeight, "textheight", &TMPrintRow::SetTextHeight);
    } else if (word == "field") {
      once(band->FindField(name));
      TMPrintField* f = band->GetFields()->Add();
      f->SetName(name);
      TMPrintColumn *c1 = nullptr, *c2 = nullptr;
      TMPrintRow *r1 = nullptr, *r2 = nullptr;
      // "cols=a:c" gives a and c as the ends; "cols=a" has no colon, so a serves as both.
      auto span = [&](const Token& a, auto find, auto& first, auto& second) {
        const std::string& v = lp.Value(a);
        const size_t colon = v.find(':');
        const std::string n1 = v.substr(0, colon), n2 = colon == std::string::npos ? n1 : v.substr(colon + 1);
        first = find(n1);
        second = find(n2);
        if (!first || !second) lp.Fail("nieznane " + a.key + "=" + v);
      };
      for (size_t i = 2; i < t.size(); ++i) {
        const Token& a = t[i];
        if (a.key == "cols") span(a, [&](const std::string& n) { return band->FindColumn(n); }, c1, c2);
        else if (a.key == "rows") span(a, [&](const std::string& n) { return band->FindRow(n); }, r1, r2);
        else if (a.key == "style") {
          f->SetStyle(band->FindStyle(lp.Value(a)));
          if (!f->GetStyle()) lp.Fail("nieznany styl " + lp.Value(a));
        } else if (a.key == "text") f->SetText(lp.Value(a));
        else if (a.key == "align") f->SetAlignmentH(lp.Alignment(a, "left", "right"));
        else if (a.key == "valign") f->SetAlignmentV(lp.Alignment(a, "top", "bottom"));
        else if (a.key == "autobreak") f->SetAutoBreak(true);
        else if (a.key == "adjustrows") f->SetAdjustRows(true);
        else if (a.key == "details") f->SetStoreDetails(true);
        else if (a.key == "frame" || a.key == "textframe") {
          auto w = lp.Ints(a, 4, 1000);
          // The four numbers go to sides 0 to 3 in the order written: left, top, right, bottom.
          for (int side = 0; side < 4; ++side) {
            if (a.key == "frame") f->SetFrame(side, w[side]);
            else f->SetTextFrame(side, w[side]);
          }
        } else if (a.key == "color") {
          auto c = lp.Ints(a, 3, 255);
          f->SetColor(RGB(c[0], c[1], c[2]));
        } else lp.Fail("nieznany atrybut " + a.key);
      }
      // Testing the first ends is enough, since span sets both or throws. The bounds are set after
      // the loop, so cols and rows may come in either order.
      if (!c1 || !r1) lp.Fail("pole " + name + " bez cols albo rows");
      f->SetBounds(c1, r1, c2, r2);
    } else {
      lp.Fail("nieznane słowo " + word);
    }
  }
  // The text ran out with a band still open; there is no line to blame, so the message names the
  // band.
  if (band) throw EMPrintError("Szablon wydruku " + path + ": brak end pasma " + band->GetName());
  return bands;
}
