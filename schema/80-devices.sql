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
  Stanowisko TEXT COLLATE PL
);

-- The assortments assigned to each till.
CREATE TABLE Przydzial (
  KasaId INTEGER NOT NULL,
  AsId INTEGER NOT NULL
);
CREATE INDEX PrzydzialAsortyment ON Przydzial (AsId);
