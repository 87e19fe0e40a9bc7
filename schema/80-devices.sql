-- Tills and shop devices.

-- One device: Rodzaj 1 till, 2 scale, 3 fiscal printer, 4 price checker,
-- 5 customer counter, 6 electronic shelf labels; Typ the driver's code name
-- ("" none); Stanowisko the workstation that serves it.
CREATE TABLE Kasa (
  KasaId INTEGER PRIMARY KEY,
  MagId INTEGER,
  Numer INTEGER NOT NULL DEFAULT 0,
  Nazwa TEXT COLLATE PL,
  Rodzaj INTEGER NOT NULL DEFAULT 1,
  Typ TEXT COLLATE PL,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Stanowisko TEXT COLLATE PL,
  Wersja INTEGER NOT NULL DEFAULT 0
);

-- Named values of a device: its driver's parameters, its own settings
-- (PoziomCen, KolejnoscStawekN, ...) and the till server's rows ("_..." and
-- STAN_KASY_...).
CREATE TABLE KasPar (
  KasaId INTEGER NOT NULL,
  ParNazwa TEXT COLLATE PL NOT NULL,
  ParWartosc TEXT COLLATE PL
);
CREATE INDEX KasParKasa ON KasPar (KasaId, ParNazwa);

-- The assortments whose goods are sent to a device.
CREATE TABLE Przydzial (
  KasaId INTEGER NOT NULL,
  AsId INTEGER NOT NULL
);
CREATE INDEX PrzydzialKasa ON Przydzial (KasaId);
CREATE INDEX PrzydzialAsortyment ON Przydzial (AsId);

-- A receipt a till registered (written by the till server): TypPar its type
-- code, CechyPar its identifying numbers ("T:", "Z:", "P:" and nine digits),
-- IloscPoz the number of its lines, then its totals and payments by form.
CREATE TABLE Paragon (
  ParId INTEGER PRIMARY KEY,
  KasaId INTEGER,
  DataCzas REAL,
  TypPar INTEGER NOT NULL DEFAULT 0,
  Zmiana REAL,
  Kasjer TEXT COLLATE PL,
  CechyPar TEXT COLLATE PL,
  KodKarty TEXT COLLATE PL,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  IloscPoz INTEGER NOT NULL DEFAULT 0,
  Brutto REAL,
  OpakZwr REAL,
  OpakWyd REAL,
  Rabat REAL,
  Gotowka REAL,
  Bony REAL,
  Czek REAL,
  Karta REAL,
  InneFPlat REAL,
  Przelew REAL,
  DodFPlat REAL,
  Waluty REAL,
  Wersja INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ParagonKasa ON Paragon (KasaId, DataCzas);

-- The lines of a receipt in their order (Kolejnosc 1..n): TypPozPar 0 goods,
-- 1 and 2 packaging, 3 service; a negative Ilosc takes goods back.
CREATE TABLE PozPar (
  ParId INTEGER NOT NULL,
  Kolejnosc INTEGER NOT NULL,
  TowId INTEGER,
  TypPozPar INTEGER NOT NULL DEFAULT 0,
  Stawka INTEGER,
  Ilosc REAL,
  RabatKwot REAL,
  WartoscBrutto REAL
);
CREATE INDEX PozParParagon ON PozPar (ParId, Kolejnosc);
