#pragma once
// MSortInMemory: a data set's records ordered by a sort of the caller's own.
#include "qx7data/Mdataset.h"

#include <functional>

// key keeps the current record's key, compare compares the current record
// with it (0 before, 1 equal, 2 after). Runs QuickSort inside the data set's
// update bracket with the two callbacks in place of the data set's own,
// which are put back afterwards, also when a callback raises.
void MSortInMemory(TMCustomDataSet* dataSet, std::function<void(TMCustomDataSet* Sender)> key,
                   std::function<void(TMCustomDataSet* Sender, unsigned char& Result)> compare);
