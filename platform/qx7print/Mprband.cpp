/*
 * Measures, breaks, places and draws the text of print bands. Place lets the OnPlacement handler
 * change the band and then builds an image, whose Capture works out column edges, row heights and
 * stored texts; Draw and TextLines render from those. Styles, alignments, colours and the texts
 * that were not stored are still read from the live band, so the band must outlive its images.
 * Capture and Draw break lines through the same MPrintFieldLines at the same width, which keeps
 * the captured heights in step with the lines drawn.
 */
#include "qx7print/Mprband.h"

#include "qx7print/Mprdoc.h"

#include "vcl/core/Utf8.h"

#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txtools.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

// ---------------------------------------------------------------- fonts

namespace {

// Measuring happens at 2540 dpi, ten pixels to the unit.
constexpr double kMeasureScale = 10.0;

// Without a style the font is plain Arial. Qt refuses point sizes of zero or less, hence the 1.
// Hinting is off so that glyph widths are not fitted to a pixel grid and widths measured at one
// resolution hold at another.
QFont StyleFont(const TMPrintStyle* style, double pointSize) {
  QFont f(QString::fromStdString(style ? style->FontName : std::string("Arial")));
  f.setPointSizeF(pointSize > 0 ? pointSize : 1);
  f.setBold(style && style->Bold);
  f.setItalic(style && style->Italic);
  f.setUnderline(style && style->Underline);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  return f;
}

double StyleSize(const TMPrintStyle* style) { return style ? style->FontSize : 9.0; }

// Answers the cached metrics of a style's font, measured on a tiny image used just for its
// resolution: 100000 dots per metre are 10 dots per 0.1 mm, which is kMeasureScale.
const QFontMetricsF& Metrics(const TMPrintStyle* style) {
  // Kept for the life of the process: fonts must not be freed after the
  // application object is gone.
  static QImage* device = [] {
    auto* img = new QImage(8, 8, QImage::Format_RGB32);
    img->setDotsPerMeterX(100000);
    img->setDotsPerMeterY(100000);
    return img;
  }();
  using Key = std::tuple<std::string, double, bool, bool, bool>;
  static auto& cache = *new std::map<Key, QFontMetricsF>();
  // The key needs every property that StyleFont reads, or two different styles would share one
  // measurement. Colour and the text mode flags do not change a width and stay out.
  Key key(style ? style->FontName : std::string("Arial"), StyleSize(style), style && style->Bold,
          style && style->Italic, style && style->Underline);
  auto it = cache.find(key);
  if (it == cache.end()) {
    // At 2540 dpi a point size gives kMeasureScale pixels per unit.
    it = cache.emplace(key, QFontMetricsF(StyleFont(style, StyleSize(style)), device)).first;
  }
  return it->second;
}

}  // namespace

double MPrintTextWidth(const TMPrintStyle* style, const std::string& text) {
  return Metrics(style).horizontalAdvance(QString::fromStdString(text)) / kMeasureScale;
}

double MPrintLineHeight(const TMPrintStyle* style) { return Metrics(style).height() / kMeasureScale; }

namespace {

// A blank that groups a number's thousands ("1 302,53") is held while a line
// is broken, so a number never breaks there.
constexpr char32_t kHeldBlank = U'\uF8FF';

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The blanks with a digit before them and exactly three digits after.
std::u32string HoldNumberGroups(std::u32string s) {
  // Starts at 1 and stops three short of the end, so the digit before and the three after can be
  // read without further checks. In "1 302,53" the blank at 1 is held; in "12 3456" a fourth digit
  // follows and the blank stays a place to break.
  for (size_t i = 1; i + 3 < s.size(); ++i) {
    if (s[i] != U' ' || !IsDigit(s[i - 1])) continue;
    if (!IsDigit(s[i + 1]) || !IsDigit(s[i + 2]) || !IsDigit(s[i + 3])) continue;
    if (i + 4 < s.size() && IsDigit(s[i + 4])) continue;
    s[i] = kHeldBlank;
  }
  return s;
}

std::u32string ReleaseNumberGroups(std::u32string s) {
  std::replace(s.begin(), s.end(), kHeldBlank, U' ');
  return s;
}

std::string ReleaseNumberGroups(const std::string& s) {
  return vcl::utf8::FromU32(ReleaseNumberGroups(vcl::utf8::ToU32(s)));
}

// A number alone: a sign, digits with held group blanks, a decimal separator.
bool IsNumber(const std::u32string& s) {
  bool digit = false;
  for (char32_t c : s) {
    if (IsDigit(c)) digit = true;
    else if (c != kHeldBlank && c != U',' && c != U'.' && c != U'-' && c != U'+') return false;
  }
  // At least one digit is needed, so an empty line or a lone "-" is not a number.
  return digit;
}

}  // namespace

// Breaks the lines one by one, and every source line yields at least one line. Without automatic
// breaking, or with no width to break to, they pass unchanged; null lines give an empty result.
std::vector<std::string> MPrintFieldLines(const TMPrintField* field, const TStrings* lines, double width) {
  std::vector<std::string> out;
  if (!lines) return out;
  const TMPrintStyle* style = field->GetStyle();
  for (int i = 0; i < lines->GetCount(); ++i) {
    const std::string line = lines->Get(i);
    if (!field->GetAutoBreak() || width <= 0) {
      out.push_back(line);
      continue;
    }
    // Whole units are fine enough for breaking; measure in tenths.
    auto measure = [style](const std::string& t) {
      // The held blanks are turned back first, since their own glyph could have another width.
      // Rounding up keeps a line from being taken as fitting when it is slightly too wide: 50.01
      // units count as 501 tenths and do not fit a width of 50, which counts as 500.
      return static_cast<int>(std::ceil(MPrintTextWidth(style, ReleaseNumberGroups(t)) * 10));
    };
    const std::u32string held = HoldNumberGroups(vcl::utf8::ToU32(line));
    // A number keeps its line even when it is wider than the field (it is
    // drawn narrower then).
    if (IsNumber(held) && measure(line) > static_cast<int>(width * 10)) {
      out.push_back(line);
      continue;
    }
    const std::string broken =
        TxTools(vcl::utf8::FromU32(held)).AutoBreak(measure, static_cast<int>(width * 10), 0, true);
    TStringList parts;
    parts.SetText(broken);
    // An empty source line comes back without parts; the empty line added here keeps its height on
    // the page.
    if (parts.GetCount() == 0) out.emplace_back();
    for (int j = 0; j < parts.GetCount(); ++j) out.push_back(ReleaseNumberGroups(parts.Get(j)));
  }
  return out;
}

// ---------------------------------------------------------------- items

void TMPrintStyle::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TMPrintStyle*>(source);
  if (!s) return TCollectionItem::Assign(source);
  Name = s->Name;
  FontName = s->FontName;
  FontSize = s->FontSize;
  Bold = s->Bold;
  Italic = s->Italic;
  Underline = s->Underline;
  Color = s->Color;
  TextBold = s->TextBold;
  TextCondensed = s->TextCondensed;
}

void TMPrintColumn::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TMPrintColumn*>(source);
  if (!s) return TCollectionItem::Assign(source);
  AssignLine(*s);
  width_ = s->width_;
  textWidth_ = s->textWidth_;
  // The stored default goes along, so RestoreDefaultColumnWidths works on a copied band too.
  defaultWidth_ = s->defaultWidth_;
}

void TMPrintRow::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TMPrintRow*>(source);
  if (!s) return TCollectionItem::Assign(source);
  AssignLine(*s);
  height_ = s->height_;
  textHeight_ = s->textHeight_;
}

TMPrintField::TMPrintField(TCollection* collection)
    : TCollectionItem(collection), lines_(std::make_unique<TStringList>()) {}

// With right or bottom null the field covers a single column or row. The corners may come in
// either order, because the code that uses the bounds swaps the indexes when needed.
void TMPrintField::SetBounds(TMPrintColumn* left, TMPrintRow* top, TMPrintColumn* right, TMPrintRow* bottom) {
  left_ = left;
  top_ = top;
  right_ = right ? right : left;
  bottom_ = bottom ? bottom : top;
}

void TMPrintField::SetFrame(int side, int width) {
  // An unknown side is ignored and a negative width becomes 0, which means no line.
  if (side >= 0 && side < 4) frame_.Width[side] = width < 0 ? 0 : width;
}

void TMPrintField::SetTextFrame(int side, int width) {
  if (side >= 0 && side < 4) textFrame_.Width[side] = width < 0 ? 0 : width;
}

// Adds up the active columns under the field, breaks the text to that width less the padding and
// measures the result. With a widest line of 120.3 units the width is 120.3 + 16, rounded up to
// 137; two lines of 35.2 need 70.4 + 6, so 77. A field without bounds hands on a negative width,
// and its lines stay unbroken.
void TMPrintField::ComputeRequiredSpace(int& width, int& height) const {
  width = height = 0;
  double w = 0;
  if (left_ && right_) {
    auto* own = dynamic_cast<TMPrintFields*>(GetCollection());
    TMPrintBand* band = own ? own->GetBand() : nullptr;
    int l = left_->GetIndex(), r = right_->GetIndex();
    if (l > r) std::swap(l, r);
    for (int i = l; band && i <= r; ++i) {
      const TMPrintColumn* c = band->GetColumns()->GetItems(i);
      if (c->GetActive()) w += c->GetWidth();
    }
  }
  const auto lines = MPrintFieldLines(this, lines_.get(), w - 2 * MPrintPaddingH);
  double widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, MPrintTextWidth(style_, line));
  width = static_cast<int>(std::ceil(widest + 2 * MPrintPaddingH));
  height = lines.empty() ? 0
                         : static_cast<int>(std::ceil(lines.size() * MPrintLineHeight(style_) + 2 * MPrintPaddingV));
}

// The source's columns, rows and style belong to its own band, so their pointers cannot be taken
// over; they are found again by name here. The data field is not carried over: the copy needs its
// own BindFieldsByName.
void TMPrintField::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TMPrintField*>(source);
  if (!s) return TCollectionItem::Assign(source);
  name_ = s->name_;
  lines_->Assign(s->lines_.get());
  alignH_ = s->alignH_;
  alignV_ = s->alignV_;
  autoBreak_ = s->autoBreak_;
  adjustRows_ = s->adjustRows_;
  storeDetails_ = s->storeDetails_;
  frame_ = s->frame_;
  textFrame_ = s->textFrame_;
  color_ = s->color_;
  auto* own = dynamic_cast<TMPrintFields*>(GetCollection());
  TMPrintBand* band = own ? own->GetBand() : nullptr;
  // Outside a band there is nothing to look names up in, and the bounds and style stay as they
  // were.
  if (!band) return;
  auto col = [band](const TMPrintColumn* c) { return c ? band->FindColumn(c->GetName()) : nullptr; };
  auto row = [band](const TMPrintRow* r) { return r ? band->FindRow(r->GetName()) : nullptr; };
  SetBounds(col(s->left_), row(s->top_), col(s->right_), row(s->bottom_));
  style_ = s->style_ ? band->FindStyle(s->style_->Name) : nullptr;
}

// ---------------------------------------------------------------- band

TMPrintBand::TMPrintBand(TComponent* owner)
    : TComponent(owner),
      styles_(std::make_unique<TMPrintStyles>(this)),
      columns_(std::make_unique<TMPrintColumns>(this)),
      rows_(std::make_unique<TMPrintRows>(this)),
      fields_(std::make_unique<TMPrintFields>(this)) {}

TMPrintBand::~TMPrintBand() { Clear(); }

// These look-ups trim the name asked for, not the names of the items; among items of the same name
// the first one wins.
TMPrintStyle* TMPrintBand::FindStyle(const std::string& name) const { return styles_->Find(Trim(name)); }
TMPrintColumn* TMPrintBand::FindColumn(const std::string& name) const { return columns_->Find(Trim(name)); }
TMPrintRow* TMPrintBand::FindRow(const std::string& name) const { return rows_->Find(Trim(name)); }
TMPrintField* TMPrintBand::FindField(const std::string& name) const { return fields_->Find(Trim(name)); }

TMPrintField* TMPrintBand::FieldByName(const std::string& name) const {
  TMPrintField* f = FindField(name);
  if (!f) throw EMPrintError("Pasmo " + GetName() + " nie ma pola " + name);
  return f;
}

TMPrintRow* TMPrintBand::RowByName(const std::string& name) const {
  TMPrintRow* r = FindRow(name);
  if (!r) throw EMPrintError("Pasmo " + GetName() + " nie ma wiersza " + name);
  return r;
}

int TMPrintBand::GetWidth() const {
  int w = 0;
  for (int i = 0; i < columns_->GetCount(); ++i) {
    const TMPrintColumn* c = columns_->GetItems(i);
    if (c->GetActive()) w += c->GetWidth();
  }
  return w;
}

void TMPrintBand::StoreDefaultColumnWidths() {
  for (int i = 0; i < columns_->GetCount(); ++i) columns_->GetItems(i)->defaultWidth_ = columns_->GetItems(i)->GetWidth();
}

// Needs StoreDefaultColumnWidths first: the default starts at 0, so a column whose width was not
// stored would be set to 0.
void TMPrintBand::RestoreDefaultColumnWidths() {
  for (int i = 0; i < columns_->GetCount(); ++i) columns_->GetItems(i)->SetWidth(columns_->GetItems(i)->defaultWidth_);
}

void TMPrintBand::AdjustColumnsToNewWidth(int width) {
  const long long total = GetWidth();
  // A total of zero would divide by zero below, so a band without active width is left alone.
  if (total <= 0 || width < 0) return;
  TMPrintColumn* last = nullptr;
  long long given = 0;
  for (int i = 0; i < columns_->GetCount(); ++i) {
    TMPrintColumn* c = columns_->GetItems(i);
    if (!c->GetActive()) continue;
    // The product is taken in long long, as it may exceed int, and the division rounds down. Three
    // columns of 100 brought to 200 get 66 each.
    const int w = static_cast<int>(c->GetWidth() * static_cast<long long>(width) / total);
    c->SetWidth(w);
    given += w;
    last = c;
  }
  // The last active column takes what rounding left over: after 3 times 66 it gets 2 more and ends
  // at 68, so the sum is exactly the width asked for.
  if (last) last->SetWidth(last->GetWidth() + static_cast<int>(width - given));
}

int TMPrintBand::BindFieldsByName(TMCustomDataSet* dataSet) {
  int bound = 0;
  for (int i = 0; i < fields_->GetCount(); ++i) {
    TMPrintField* f = fields_->GetItems(i);
    // Assigned in either case, so a new data set also drops old bindings, and a null one unbinds
    // all fields.
    f->SetDataField(dataSet ? dataSet->FindField(f->GetName()) : nullptr);
    if (f->GetDataField()) ++bound;
  }
  return bound;
}

void TMPrintBand::PrepareBoundFields() {
  for (int i = 0; i < fields_->GetCount(); ++i) {
    TMPrintField* f = fields_->GetItems(i);
    // Unbound fields keep their text. Call this before Place, which copies the texts of fields
    // that store details.
    if (f->GetDataField()) f->SetText(f->GetDataField()->GetDisplayText());
  }
}

void TMPrintBand::Clear() {
  // Fields go first because they hold plain pointers to the rows, columns and styles removed after
  // them.
  fields_->Clear();
  rows_->Clear();
  columns_->Clear();
  styles_->Clear();
}

void TMPrintBand::CopyFrom(const TMPrintBand* source) {
  // Emptied before anything is read, so source must be another band.
  Clear();
  if (!source) return;
  for (int i = 0; i < source->styles_->GetCount(); ++i) styles_->Add()->Assign(source->styles_->GetItems(i));
  for (int i = 0; i < source->columns_->GetCount(); ++i) columns_->Add()->Assign(source->columns_->GetItems(i));
  for (int i = 0; i < source->rows_->GetCount(); ++i) rows_->Add()->Assign(source->rows_->GetItems(i));
  // Fields come last: their Assign finds columns, rows and style by name among the items copied
  // above.
  for (int i = 0; i < source->fields_->GetCount(); ++i) fields_->Add()->Assign(source->fields_->GetItems(i));
}

// The handler runs before the image is built, so the rows it switches and the texts it sets are
// part of the image. A code page is passed on just when the page's document is in text mode.
std::unique_ptr<TMPrintBandImage> TMPrintBand::Place(const TMPrintPlacement& placement) {
  if (OnPlacement) OnPlacement(this, placement);
  std::optional<TMCodePage> textPage;
  if (placement.Page && placement.Page->GetDocument()->GetTextMode())
    textPage = placement.Page->GetDocument()->GetTextCodePage();
  return std::make_unique<TMPrintBandImage>(this, textPage);
}

// ---------------------------------------------------------------- image

TMPrintBandImage::TMPrintBandImage(TMPrintBand* band, std::optional<TMCodePage> textPage)
    : band_(band), textPage_(textPage) {
  Capture();
}

// The order matters: Box and TextBox read the edges, row states and heights filled in here, and
// LinesOf reads the stored texts, so all of these must be ready before the rows can grow.
void TMPrintBandImage::Capture() {
  const TMPrintColumns* cols = band_->GetColumns();
  const TMPrintRows* rows = band_->GetRows();
  const TMPrintFields* fields = band_->GetFields();

  // One entry more than there are columns, so x_[r + 1] is the right edge of column r. Inactive
  // columns keep their index but take no room: widths 100, 50 (inactive) and 80 give 0, 100, 100,
  // 180.
  x_.assign(cols->GetCount() + 1, 0);
  for (int i = 0; i < cols->GetCount(); ++i) {
    const TMPrintColumn* c = cols->GetItems(i);
    x_[i + 1] = x_[i] + (c->GetActive() ? c->GetWidth() : 0);
  }
  rowActive_.assign(rows->GetCount(), false);
  rowHeights_.assign(rows->GetCount(), 0);
  for (int i = 0; i < rows->GetCount(); ++i) {
    rowActive_[i] = rows->GetItems(i)->GetActive();
    rowHeights_[i] = rowActive_[i] ? rows->GetItems(i)->GetHeight() : 0;
  }
  // Clearing first leaves every entry null after the resize; a null entry makes LinesOf fall back
  // on the band's own text.
  texts_.clear();
  texts_.resize(fields->GetCount());
  for (int i = 0; i < fields->GetCount(); ++i) {
    const TMPrintField* f = fields->GetItems(i);
    if (f->GetStoreDetails()) {
      texts_[i] = std::make_unique<TStringList>();
      texts_[i]->Assign(f->GetLines());
    }
  }
  // Rows grow for the fields that adjust them.
  for (int i = 0; i < fields->GetCount(); ++i) {
    const TMPrintField* f = fields->GetItems(i);
    if (!f->GetAdjustRows() || !f->GetTop()) continue;
    int t = f->GetTop()->GetIndex(), b = f->GetBottom()->GetIndex();
    if (t > b) std::swap(t, b);
    int have = 0, last = -1;
    for (int r = t; r <= b; ++r) {
      // Inactive rows neither offer height nor receive it.
      if (!rowActive_[r]) continue;
      have += rowHeights_[r];
      last = r;
    }
    if (last < 0) continue;
    const FieldBox box = Box(f);
    const auto lines = MPrintFieldLines(f, LinesOf(i), box.right - box.left - 2 * MPrintPaddingH);
    const double need = lines.empty() ? 0 : lines.size() * MPrintLineHeight(f->GetStyle()) + 2 * MPrintPaddingV;
    // Rows of 40 and 40 under a text needing 95.2 lack 15.2, so the last active row grows by 16 to
    // 56. The growth counts as height for the fields that follow, so two fields over the same rows
    // do not add their needs together.
    if (need > have) rowHeights_[last] += static_cast<int>(std::ceil(need - have));
  }
  height_ = 0;
  for (int h : rowHeights_) height_ += h;

  // The same layout again for text mode, in whole characters and lines. Its rows grow separately,
  // since a line may break elsewhere when characters are counted.
  tx_.assign(cols->GetCount() + 1, 0);
  for (int i = 0; i < cols->GetCount(); ++i) {
    const TMPrintColumn* c = cols->GetItems(i);
    tx_[i + 1] = tx_[i] + (c->GetActive() ? c->GetTextWidth() : 0);
  }
  textRows_.assign(rows->GetCount(), 0);
  for (int i = 0; i < rows->GetCount(); ++i) textRows_[i] = rowActive_[i] ? rows->GetItems(i)->GetTextHeight() : 0;
  for (int i = 0; i < fields->GetCount(); ++i) {
    const TMPrintField* f = fields->GetItems(i);
    if (!f->GetAdjustRows() || !f->GetTop()) continue;
    int x, y, w, h;
    if (!TextBox(f, x, y, w, h) || w <= 0) continue;
    int t = f->GetTop()->GetIndex(), b = f->GetBottom()->GetIndex();
    if (t > b) std::swap(t, b);
    int last = -1;
    for (int r = t; r <= b; ++r)
      if (rowActive_[r]) last = r;
    const int need = static_cast<int>(TextFieldLines(f, LinesOf(i), w).size());
    // h is the number of lines the field has so far, including growth from earlier fields.
    if (last >= 0 && need > h) textRows_[last] += need - h;
  }
  textHeight_ = 0;
  for (int h : textRows_) textHeight_ += h;
}

bool TMPrintBandImage::TextBox(const TMPrintField* f, int& x, int& y, int& w, int& h) const {
  if (!f->GetLeft() || !f->GetTop()) return false;
  int l = f->GetLeft()->GetIndex(), r = f->GetRight()->GetIndex();
  int t = f->GetTop()->GetIndex(), b = f->GetBottom()->GetIndex();
  // A negative index would read outside the edge and row tables.
  if (l < 0 || r < 0 || t < 0 || b < 0) return false;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  bool active = false;
  for (int i = t; i <= b; ++i) active = active || rowActive_[i];
  x = tx_[l];
  // Text columns of 10, 5 and 8 give the edges 0, 10, 15, 23; a field over the last two starts at
  // 10 and is 13 wide.
  w = tx_[r + 1] - x;
  y = 0;
  for (int i = 0; i < t; ++i) y += textRows_[i];
  h = 0;
  for (int i = t; i <= b; ++i) h += textRows_[i];
  return active && w > 0 && h > 0;
}

// Gives the lines for a width in characters, one cell each. Lines are not shortened when automatic
// breaking is off; TextLines cuts them to the field.
std::vector<std::u32string> TMPrintBandImage::TextFieldLines(const TMPrintField* f, const TStrings* lines,
                                                             int width) const {
  std::vector<std::u32string> out;
  for (int i = 0; i < lines->GetCount(); ++i) {
    // Converted before anything is counted, so breaks and alignment go by the characters that the
    // code page holds.
    std::u32string line =
        vcl::utf8::ToU32(textPage_ ? AsCodePageHolds(lines->GetStrings(i), *textPage_) : lines->GetStrings(i));
    if (!f->GetAutoBreak()) {
      out.push_back(line);
      continue;
    }
    line = HoldNumberGroups(line);
    // Breaks at the last blank that fits, else within the word.
    while (static_cast<int>(line.size()) > width && width > 0) {
      // The search starts at index width, one past the last cell: with width 5, "abcde fgh" breaks
      // at its blank and the first word fills the line.
      size_t cut = line.rfind(U' ', static_cast<size_t>(width));
      // Without a blank, or with one just at the start, the cut falls inside the word: "abcdefgh"
      // gives "abcde" and "fgh". A cut of 0 would remove nothing and the loop would not end.
      if (cut == std::u32string::npos || cut == 0) cut = static_cast<size_t>(width);
      std::u32string head = line.substr(0, cut);
      while (!head.empty() && head.back() == U' ') head.pop_back();
      out.push_back(ReleaseNumberGroups(head));
      line.erase(0, cut);
      while (!line.empty() && line.front() == U' ') line.erase(0, 1);
    }
    // The rest of the line, or an empty line as it is, so blank lines keep their place.
    out.push_back(ReleaseNumberGroups(line));
  }
  return out;
}

// Starts from a grid of blanks and writes the fields over it in their order. TextBox keeps each
// field inside the grid, provided the lines are cut to its cells as below.
std::vector<TMPrintTextLine> TMPrintBandImage::TextLines() const {
  const int width = GetTextWidth();
  std::vector<TMPrintTextLine> out(static_cast<size_t>(textHeight_));
  for (TMPrintTextLine& l : out) {
    l.Chars.assign(static_cast<size_t>(width), U' ');
    l.Attrs.assign(static_cast<size_t>(width), 0);
  }
  const TMPrintFields* fields = band_->GetFields();
  for (int i = 0; i < fields->GetCount(); ++i) {
    const TMPrintField* f = fields->GetItems(i);
    int x, y, w, h;
    if (!TextBox(f, x, y, w, h)) continue;
    const TMPrintStyle* style = f->GetStyle();
    const uint8_t attrs = static_cast<uint8_t>((style && style->TextBold ? mtaBold : 0) |
                                               (style && style->TextCondensed ? mtaCondensed : 0));
    const auto lines = TextFieldLines(f, LinesOf(i), w);
    // Lines that do not fit into the field's rows are dropped from the end, whatever the
    // alignment.
    const int n = std::min(static_cast<int>(lines.size()), h);
    int top = y;
    if (f->GetAlignmentV() == mpaRightBottom) top = y + h - n;
    if (f->GetAlignmentV() == mpaCenter) top = y + (h - n) / 2;
    for (int k = 0; k < n; ++k) {
      std::u32string line = lines[static_cast<size_t>(k)];
      // Cut before aligning, so that left cannot fall before x and the writing stays within the
      // field.
      if (static_cast<int>(line.size()) > w) line.resize(static_cast<size_t>(w));
      const int len = static_cast<int>(line.size());
      int left = x;
      if (f->GetAlignmentH() == mpaRightBottom) left = x + w - len;
      if (f->GetAlignmentH() == mpaCenter) left = x + (w - len) / 2;
      TMPrintTextLine& target = out[static_cast<size_t>(top + k)];
      // The attributes cover the full width of the line, but the characters below replace just as
      // many cells as the text has; beside it, characters of an earlier field remain.
      for (int c = 0; c < w; ++c) target.Attrs[static_cast<size_t>(x + c)] = attrs;
      for (int c = 0; c < len; ++c) target.Chars[static_cast<size_t>(left + c)] = line[static_cast<size_t>(c)];
    }
  }
  return out;
}

// Writes into the band that all its images share. Row heights are not put back, and fields without
// a stored text keep the band's present one. The double limits allow for rows or fields added or
// removed since Capture.
void TMPrintBandImage::Restore() const {
  const TMPrintRows* rows = band_->GetRows();
  for (int i = 0; i < rows->GetCount() && i < static_cast<int>(rowActive_.size()); ++i)
    rows->GetItems(i)->SetActive(rowActive_[i]);
  const TMPrintFields* fields = band_->GetFields();
  for (int i = 0; i < fields->GetCount() && i < static_cast<int>(texts_.size()); ++i)
    if (texts_[i]) fields->GetItems(i)->GetLines()->Assign(texts_[i].get());
}

const TStrings* TMPrintBandImage::LinesOf(int fieldIndex) const {
  if (fieldIndex < static_cast<int>(texts_.size()) && texts_[fieldIndex]) return texts_[fieldIndex].get();
  return band_->GetFields()->GetItems(fieldIndex)->GetLines();
}

// Works out the field's rectangle in units from the captured edges and heights. Bounds that are
// missing or have a negative index give an empty, invisible box.
TMPrintBandImage::FieldBox TMPrintBandImage::Box(const TMPrintField* f) const {
  FieldBox box;
  if (!f->GetLeft() || !f->GetTop()) return box;
  int l = f->GetLeft()->GetIndex(), r = f->GetRight()->GetIndex();
  int t = f->GetTop()->GetIndex(), b = f->GetBottom()->GetIndex();
  if (l < 0 || r < 0 || t < 0 || b < 0) return box;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  box.left = x_[l];
  box.right = x_[r + 1];
  int y = 0;
  for (int i = 0; i < t; ++i) y += rowHeights_[i];
  box.top = y;
  for (int i = t; i <= b; ++i) {
    y += rowHeights_[i];
    // One active row is enough to show the field; inactive rows add no height. With heights 40, 0
    // and 30, a field over the last two rows lies from 40 to 70.
    if (rowActive_[i]) box.visible = true;
  }
  box.bottom = y;
  box.visible = box.visible && box.right > box.left && box.bottom > box.top;
  return box;
}

// Paints field by field: background, then text, then frame, so the frame stays on top and later
// fields cover earlier ones.
void TMPrintBandImage::Draw(QPainter& p, double x0, double y0, double scale) const {
  const TMPrintFields* fields = band_->GetFields();
  const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
  for (int i = 0; i < fields->GetCount(); ++i) {
    const TMPrintField* f = fields->GetItems(i);
    const FieldBox b = Box(f);
    if (!b.visible) continue;
    const QRectF rect((x0 + b.left) * scale, (y0 + b.top) * scale, (b.right - b.left) * scale,
                      (b.bottom - b.top) * scale);
    if (f->GetColor() != clNone) p.fillRect(rect, ToQColor(f->GetColor()));

    // The same lines and width that Capture used, so a grown row has room for all of them.
    const auto lines = MPrintFieldLines(f, LinesOf(i), b.right - b.left - 2 * MPrintPaddingH);
    if (!lines.empty()) {
      const TMPrintStyle* style = f->GetStyle();
      // Point sizes are for the device; the layout keeps the unit scale.
      QFont font = StyleFont(style, StyleSize(style) * scale * 254.0 / dpi);
      p.setFont(font);
      p.setPen(ToQColor(style ? style->Color : clBlack));
      // Line height and ascent come from the measuring font, not from the device font, so lines
      // sit at the same places at every scale. The ascent is needed because drawText takes the
      // baseline.
      const double lineH = MPrintLineHeight(style);
      const double ascent = Metrics(style).ascent() / kMeasureScale;
      const double total = lines.size() * lineH;
      double y = b.top + MPrintPaddingV;
      // A text taller than the field starts above its top here and is cut by the clip.
      if (f->GetAlignmentV() == mpaRightBottom) y = b.bottom - MPrintPaddingV - total;
      if (f->GetAlignmentV() == mpaCenter) y = (b.top + b.bottom - total) / 2;
      p.save();
      // The surrounding save and restore end the clip with this field; otherwise it would hide the
      // fields drawn next.
      p.setClipRect(rect);
      const double room = b.right - b.left - 2 * MPrintPaddingH;
      for (const std::string& line : lines) {
        const double w = MPrintTextWidth(style, line);
        double x = b.left + MPrintPaddingH;
        if (f->GetAutoBreak() && w > room && room > 0) {
          // A line that could not break (a number) is drawn narrower to fit.
          p.save();
          // Moves the origin to the start of the baseline first, so the scaling squeezes the
          // glyphs and not the position. A number 105 wide in a room of 84 is drawn at 0.8 of its
          // width and full height.
          p.translate((x0 + x) * scale, (y0 + y + ascent) * scale);
          p.scale(room / w, 1);
          p.drawText(QPointF(0, 0), QString::fromStdString(line));
          p.restore();
          y += lineH;
          // The squeezed line fills the whole room, so alignment has nothing left to do.
          continue;
        }
        if (f->GetAlignmentH() == mpaRightBottom) x = b.right - MPrintPaddingH - w;
        if (f->GetAlignmentH() == mpaCenter) x = (b.left + b.right - w) / 2;
        p.drawText(QPointF((x0 + x) * scale, (y0 + y + ascent) * scale), QString::fromStdString(line));
        y += lineH;
      }
      p.restore();
    }

    const TMPrintFrame& fr = f->GetFrame();
    const QColor ink(0, 0, 0);
    // Frame widths are in units and grow with scale. The lines are filled inside the rectangle, so
    // they take up part of the field's own area and do not reach into its neighbours.
    const double w0 = fr.Width[mfsLeft] * scale, w1 = fr.Width[mfsTop] * scale;
    const double w2 = fr.Width[mfsRight] * scale, w3 = fr.Width[mfsBottom] * scale;
    if (w0 > 0) p.fillRect(QRectF(rect.left(), rect.top(), w0, rect.height()), ink);
    if (w1 > 0) p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), w1), ink);
    if (w2 > 0) p.fillRect(QRectF(rect.right() - w2, rect.top(), w2, rect.height()), ink);
    if (w3 > 0) p.fillRect(QRectF(rect.left(), rect.bottom() - w3, rect.width(), w3), ink);
  }
}
