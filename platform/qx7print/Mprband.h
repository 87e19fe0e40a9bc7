#pragma once
// Print bands: a band is a small table of columns and rows on which fields
// are laid out; each field spans a rectangle of columns and rows and shows
// its lines of text in a style. Lengths are in units of 0.1 mm; text widths
// and heights (characters and lines) serve the text mode of a printer.
// Placing a band on a page takes an image of it (TMPrintBandImage): the rows
// then active with their heights and the texts of the fields that store
// details, so one band prints every record of a table.
#include "qx7tools/Codepage.h"
#include "vcl/core/Classes.h"
#include "vcl/ui/Graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TMCustomDataSet;
class TMField;
class TMPrintBand;
class TMPrintPage;

// Horizontal alignment codes: 0 left, 1 right, 2 centre.
// Vertical alignment codes: 0 top, 1 bottom, 2 centre.
enum : uint8_t { mpaLeftTop = 0, mpaRightBottom = 1, mpaCenter = 2 };

// Frame sides: 0 left, 1 top, 2 right, 3 bottom.
enum : int { mfsLeft = 0, mfsTop = 1, mfsRight = 2, mfsBottom = 3 };

class EMPrintError : public Exception {
public:
  using Exception::Exception;
};

class TMPrintStyle : public TCollectionItem {
public:
  explicit TMPrintStyle(TCollection* collection) : TCollectionItem(collection) {}
  std::string GetDisplayName() const override { return Name; }
  void Assign(const TPersistent* source) override;

  std::string Name;
  std::string FontName = "Arial";
  double FontSize = 9;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  TColor Color = clBlack;
  // Text mode: bold and condensed print.
  bool TextBold = false;
  bool TextCondensed = false;
};

// A column or a row of a band: its name and whether it prints.
class TMPrintBandLine : public TCollectionItem {
public:
  using TCollectionItem::TCollectionItem;
  std::string GetDisplayName() const override { return name_; }

  const std::string& GetName() const { return name_; }
  void SetName(const std::string& v) { name_ = v; }
  bool GetActive() const { return active_; }
  void SetActive(bool v) { active_ = v; }

protected:
  void AssignLine(const TMPrintBandLine& source) {
    name_ = source.name_;
    active_ = source.active_;
  }

private:
  std::string name_;
  bool active_ = true;
};

class TMPrintColumn : public TMPrintBandLine {
public:
  explicit TMPrintColumn(TCollection* collection) : TMPrintBandLine(collection) {}
  void Assign(const TPersistent* source) override;

  int GetWidth() const { return width_; }
  void SetWidth(int v) { width_ = v < 0 ? 0 : v; }
  int GetTextWidth() const { return textWidth_; }
  void SetTextWidth(int v) { textWidth_ = v < 0 ? 0 : v; }
  int GetDefaultWidth() const { return defaultWidth_; }

private:
  friend class TMPrintBand;
  int width_ = 0;
  int textWidth_ = 0;
  int defaultWidth_ = 0;
};

class TMPrintRow : public TMPrintBandLine {
public:
  explicit TMPrintRow(TCollection* collection) : TMPrintBandLine(collection) {}
  void Assign(const TPersistent* source) override;

  int GetHeight() const { return height_; }
  void SetHeight(int v) { height_ = v < 0 ? 0 : v; }
  int GetTextHeight() const { return textHeight_; }
  void SetTextHeight(int v) { textHeight_ = v < 0 ? 0 : v; }

private:
  int height_ = 0;
  int textHeight_ = 1;
};

struct TMPrintFrame {
  int Width[4] = {0, 0, 0, 0};
  bool Empty() const { return !Width[0] && !Width[1] && !Width[2] && !Width[3]; }
};

class TMPrintField : public TCollectionItem {
public:
  explicit TMPrintField(TCollection* collection);
  std::string GetDisplayName() const override { return name_; }
  // Copies everything; columns, rows and style are looked up by name in the
  // destination band.
  void Assign(const TPersistent* source) override;

  const std::string& GetName() const { return name_; }
  void SetName(const std::string& v) { name_ = v; }
  // The rectangle from column left and row top to column right and row bottom.
  void SetBounds(TMPrintColumn* left, TMPrintRow* top, TMPrintColumn* right, TMPrintRow* bottom);
  TMPrintColumn* GetLeft() const { return left_; }
  TMPrintColumn* GetRight() const { return right_; }
  TMPrintRow* GetTop() const { return top_; }
  TMPrintRow* GetBottom() const { return bottom_; }
  TMPrintStyle* GetStyle() const { return style_; }
  void SetStyle(TMPrintStyle* v) { style_ = v; }
  // The field's text, one line per item.
  TStrings* GetLines() const { return lines_.get(); }
  void SetText(const std::string& text) { lines_->SetText(text); }
  uint8_t GetAlignmentH() const { return alignH_; }
  void SetAlignmentH(uint8_t v) { alignH_ = v; }
  uint8_t GetAlignmentV() const { return alignV_; }
  void SetAlignmentV(uint8_t v) { alignV_ = v; }
  // Long lines break at blanks to fit the field's width.
  bool GetAutoBreak() const { return autoBreak_; }
  void SetAutoBreak(bool v) { autoBreak_ = v; }
  // The field's last active row grows until the text fits.
  bool GetAdjustRows() const { return adjustRows_; }
  void SetAdjustRows(bool v) { adjustRows_ = v; }
  // Each placed image keeps its own text of this field; otherwise every image
  // shows the band's text.
  bool GetStoreDetails() const { return storeDetails_; }
  void SetStoreDetails(bool v) { storeDetails_ = v; }
  // Line widths in units per side (0 none); the text frame is drawn with
  // characters in text mode.
  const TMPrintFrame& GetFrame() const { return frame_; }
  void SetFrame(int side, int width);
  const TMPrintFrame& GetTextFrame() const { return textFrame_; }
  void SetTextFrame(int side, int width);
  // Background colour (clNone: none).
  TColor GetColor() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  // The width and height in units the field's text needs at its present
  // column widths (the lines broken as printed), padding included.
  void ComputeRequiredSpace(int& width, int& height) const;
  // The data set's field whose text the field shows (BindFieldsByName).
  TMField* GetDataField() const { return dataField_; }
  void SetDataField(TMField* v) { dataField_ = v; }

private:
  std::string name_;
  TMPrintColumn* left_ = nullptr;
  TMPrintColumn* right_ = nullptr;
  TMPrintRow* top_ = nullptr;
  TMPrintRow* bottom_ = nullptr;
  TMPrintStyle* style_ = nullptr;
  std::unique_ptr<TStringList> lines_;
  uint8_t alignH_ = mpaLeftTop;
  uint8_t alignV_ = mpaLeftTop;
  bool autoBreak_ = false;
  bool adjustRows_ = false;
  bool storeDetails_ = false;
  TMPrintFrame frame_;
  TMPrintFrame textFrame_;
  TColor color_ = clNone;
  TMField* dataField_ = nullptr;
};

// A typed collection of a band.
template <class T>
class TMPrintItems : public TCollection {
public:
  explicit TMPrintItems(TMPrintBand* band)
      : TCollection([](TCollection* c) -> TCollectionItem* { return new T(c); }), band_(band) {}
  TMPrintBand* GetBand() const { return band_; }
  // A new item at the end, or before index when 0 <= index < count.
  T* Add(int index = -1) {
    return static_cast<T*>(index >= 0 && index < GetCount() ? TCollection::Insert(index) : TCollection::Add());
  }
  T* GetItems(int index) const { return static_cast<T*>(GetItem(index)); }
  T* Find(const std::string& name) const;

private:
  TMPrintBand* band_;
};

using TMPrintStyles = TMPrintItems<TMPrintStyle>;
using TMPrintColumns = TMPrintItems<TMPrintColumn>;
using TMPrintRows = TMPrintItems<TMPrintRow>;
using TMPrintFields = TMPrintItems<TMPrintField>;

// Where a band is being placed: the record's number, its place among its
// run's records on its page (from 0), the count of records, whether it ends its
// page, and the key text of its run. Header and footer images have Record,
// PageRecord -1 and count 0.
struct TMPrintPlacement {
  TMPrintPage* Page = nullptr;
  std::string Key;
  int Record = -1;
  int PageRecord = -1;
  int RecordCount = 0;
  bool EndOfPage = false;
};

using TMPrintPlacementEvent = std::function<void(TMPrintBand* Sender, const TMPrintPlacement& Placement)>;
using TMPrintModificationEvent = std::function<void(TMPrintBand* Sender, TMPrintPage* Page)>;

class TMPrintBandImage;

class TMPrintBand : public TComponent {
public:
  explicit TMPrintBand(TComponent* owner = nullptr);
  ~TMPrintBand() override;

  TMPrintStyles* GetStyles() const { return styles_.get(); }
  TMPrintColumns* GetColumns() const { return columns_.get(); }
  TMPrintRows* GetRows() const { return rows_.get(); }
  TMPrintFields* GetFields() const { return fields_.get(); }

  // Look-ups by name (ignoring letter case): Find... answer null, ...ByName raise.
  TMPrintStyle* FindStyle(const std::string& name) const;
  TMPrintColumn* FindColumn(const std::string& name) const;
  TMPrintRow* FindRow(const std::string& name) const;
  TMPrintField* FindField(const std::string& name) const;
  TMPrintField* FieldByName(const std::string& name) const;
  TMPrintRow* RowByName(const std::string& name) const;

  // The sum of the active columns' widths.
  int GetWidth() const;
  void StoreDefaultColumnWidths();
  void RestoreDefaultColumnWidths();
  // Scales the active columns so that together they are width wide.
  void AdjustColumnsToNewWidth(int width);

  // Binds every field to the data set's field of the same name (fields
  // without one are left unbound); answers how many were bound.
  int BindFieldsByName(TMCustomDataSet* dataSet);
  // The bound fields take the display texts of the data set's current row.
  void PrepareBoundFields();

  // Empties the band (fields, rows, columns, styles).
  void Clear();
  // The band becomes a copy of source (its design, not its events).
  void CopyFrom(const TMPrintBand* source);

  TMPrintPlacementEvent OnPlacement;
  TMPrintModificationEvent OnModification;

  // Placing: fires OnPlacement and takes the image of the band's state.
  std::unique_ptr<TMPrintBandImage> Place(const TMPrintPlacement& placement);

private:
  std::unique_ptr<TMPrintStyles> styles_;
  std::unique_ptr<TMPrintColumns> columns_;
  std::unique_ptr<TMPrintRows> rows_;
  std::unique_ptr<TMPrintFields> fields_;
};

// One line of a band image in text mode: its characters and, per character,
// the text styles (mtaBold, mtaCondensed).
enum : uint8_t { mtaBold = 1, mtaCondensed = 2 };
struct TMPrintTextLine {
  std::u32string Chars;
  std::vector<uint8_t> Attrs;
};

// A band as it was placed.
class TMPrintBandImage {
public:
  // Takes the band's present state. With textPage, the texts of text mode
  // are laid out as that code page holds their characters (a character it
  // lacks already its stand-in), so the printed columns keep their places.
  explicit TMPrintBandImage(TMPrintBand* band, std::optional<TMCodePage> textPage = std::nullopt);

  TMPrintBand* GetBand() const { return band_; }
  int GetHeight() const { return height_; }
  int GetWidth() const { return x_.empty() ? 0 : x_.back(); }
  // Text mode: lines (the active rows' text heights, grown for fields that
  // adjust their rows) and characters (the active columns' text widths).
  int GetTextHeight() const { return textHeight_; }
  int GetTextWidth() const { return tx_.empty() ? 0 : tx_.back(); }
  // The image as lines of characters: each field's lines aligned and cut to
  // its cells, drawn in the order of the fields.
  std::vector<TMPrintTextLine> TextLines() const;
  // Puts the image's row states and stored texts back into the band, and
  // takes them again after a change.
  void Restore() const;
  void Capture();

  // Draws the image with its top left corner at (x, y) units; scale is the
  // device's pixels per unit.
  void Draw(class QPainter& painter, double x, double y, double scale) const;
private:
  // x_ holds the left edge of every column and the band's width at the end.
  struct FieldBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool visible = false;
  };
  FieldBox Box(const TMPrintField* f) const;
  // The field's cells in text mode: first column's character, first row's
  // line, their counts; false when nothing of it shows.
  bool TextBox(const TMPrintField* f, int& x, int& y, int& w, int& h) const;
  std::vector<std::u32string> TextFieldLines(const TMPrintField* f, const TStrings* lines, int width) const;
  const TStrings* LinesOf(int fieldIndex) const;

  TMPrintBand* band_;
  std::optional<TMCodePage> textPage_;
  std::vector<int> x_;
  std::vector<int> rowHeights_;  // 0 for inactive rows
  std::vector<int> tx_;          // the text-mode x_ in characters
  std::vector<int> textRows_;    // lines per row, 0 for inactive rows
  int textHeight_ = 0;
  std::vector<bool> rowActive_;
  std::vector<std::unique_ptr<TStringList>> texts_;  // null for fields that show the band's text
  int height_ = 0;
};

template <class T>
T* TMPrintItems<T>::Find(const std::string& name) const {
  for (int i = 0; i < GetCount(); ++i) {
    T* item = GetItems(i);
    if (SameText(item->GetDisplayName(), name)) return item;
  }
  return nullptr;
}

// Text measuring in units for a style (the same at every device resolution).
double MPrintTextWidth(const TMPrintStyle* style, const std::string& text);
double MPrintLineHeight(const TMPrintStyle* style);
// The field's lines as printed at a text width in units (broken when the
// field breaks lines automatically).
std::vector<std::string> MPrintFieldLines(const TMPrintField* field, const TStrings* lines, double width);
// The inner margin between a field's edge and its text, in units.
constexpr int MPrintPaddingH = 8;
constexpr int MPrintPaddingV = 3;
