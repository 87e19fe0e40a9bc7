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
