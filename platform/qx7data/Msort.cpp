/*
 * Lends a data set the caller's two callbacks for one QuickSort, with scope guards to undo each
 * step.
 */
#include "qx7data/Msort.h"

#include "vcl/core/Finally.h"

void MSortInMemory(TMCustomDataSet* dataSet, std::function<void(TMCustomDataSet* Sender)> key,
                   std::function<void(TMCustomDataSet* Sender, unsigned char& Result)> compare) {
  auto poprzedniKlucz = std::move(dataSet->OnCacheCurrentValue);
  auto poprzedniePorownanie = std::move(dataSet->OnCompareCurrentValue);
  Finally przywroc{[&] {
    dataSet->OnCacheCurrentValue = std::move(poprzedniKlucz);
    dataSet->OnCompareCurrentValue = std::move(poprzedniePorownanie);
  }};
  dataSet->OnCacheCurrentValue = std::move(key);
  dataSet->OnCompareCurrentValue = std::move(compare);
  dataSet->BeginUpdate();
  // Guards run in reverse order: EndUpdate comes first, with the caller's callbacks still in
  // place, and only then are the former ones put back.
  Finally koniec{[dataSet] { dataSet->EndUpdate(); }};
  dataSet->QuickSort();
}
