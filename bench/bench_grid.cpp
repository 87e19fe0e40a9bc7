// Painting a grid: the cost follows the cells on screen, not the row count.
// A grid of 8 columns fills an 800 x 600 window; each run paints its whole
// viewport, the top row in the middle of the rows, every cell asked for its
// text as a list window's grid does.
#include "bench/BenchWspolne.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/Grids.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class TTextGrid : public TCustomGrid {
public:
  explicit TTextGrid(TComponent* owner) : TCustomGrid(owner) {}
  long long cells = 0;

protected:
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
    ++cells;
    TCanvas* c = GetCanvas();
    c->GetBrush()->SetColor(AState.Contains(gdSelected) ? clHighlight : clWindow);
    // Texts of one length whatever the row number, so only the grid's own work differs.
    char text[32];
    std::snprintf(text, sizeof text, "Wiersz %07d kol. %d", ARow, ACol);
    c->TextRect(ARect, ARect.Left + 2, ARect.Top + 2, text);
  }
};

void BM_PaintGrid(benchmark::State& state) {
  trvbench::Aplikacja("bench_grid");
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 800, 600);
  auto* grid = new TTextGrid(form.get());
  grid->SetParent(form.get());
  grid->SetAlign(alClient);
  grid->SetColCount(8);
  grid->SetDefaultColWidth(95);
  grid->SetDefaultRowHeight(18);
  grid->SetRowCount(static_cast<int>(state.range(0)));
  form->Show();
  grid->SetTopRow(grid->GetRowCount() / 2);
  grid->SetRow(grid->GetRowCount() / 2);
  Application->ProcessMessages();
  QWidget* viewport = grid->ClientWidget();
  QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
  grid->cells = 0;
  for (auto _ : state) {
    viewport->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["cells"] = benchmark::Counter(static_cast<double>(grid->cells) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_PaintGrid)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
