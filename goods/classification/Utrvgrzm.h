#pragma once
// The shared steps of the goods' group changes: the ids of an "in" list and
// the committed batches that write one Towar column.
#include "vcl/core/SysUtils.h"

class TFmTRVProgress;
class TTRVBazaDanych;
class TVelSetOfIntegers;

// The ids for an "in" list: sixteen to a line, each line begun by a blank.
AnsiString ListaIdowTowarow(const TVelSetOfIntegers* idy);

// One integer column of Towar and the value a group change gives it.
struct TTRVZmianaKolumnyTowarow {
  const char* Kolumna;
  // Compared with the column read as an integer (NULL reads as 0).
  int Wartosc;
  // What the update writes: the number or "null".
  AnsiString WartoscSql;
  // The progress lines of the read and of the writes.
  const char* TekstOdczytu;
  const char* TekstZmiany;
};

// Reads the column of the goods of idy (of all goods past 255 ids) and writes
// the value, with the change stamps, to those that differ, in batches of 100
// ids, each committed; a stop request is honoured at the end of a batch, a
// failure rolls the open batch back. Adds the written and the skipped goods
// to zmienionych and pominietych.
void ZmienKolumneTowarow(TTRVBazaDanych* baza, TFmTRVProgress* postep, const TVelSetOfIntegers& idy,
                         const TTRVZmianaKolumnyTowarow& zmiana, int& zmienionych, int& pominietych);
