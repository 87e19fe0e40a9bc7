-- A customer's conditions on chosen goods: an extra discount (a fraction)
-- or a fixed price per goods item. A row whose Zamowil is not 0 is kept
-- with its values cleared instead of being deleted.
CREATE TABLE Odbiorca (
  KontrId INTEGER NOT NULL,
  TowId INTEGER NOT NULL,
  Zamowil INTEGER NOT NULL DEFAULT 0,
  RabatTow REAL,
  StalaCena REAL,
  PRIMARY KEY (KontrId, TowId)
);

-- Discounts per producer: for a customer (OdbProd) and from a supplier (DostProd).
CREATE TABLE OdbProd (
  OdbId INTEGER NOT NULL,
  ProdId INTEGER NOT NULL,
  RabatProd REAL,
  PRIMARY KEY (OdbId, ProdId)
);
CREATE TABLE DostProd (
  DostId INTEGER NOT NULL,
  ProdId INTEGER NOT NULL,
  RabatProd REAL,
  PRIMARY KEY (DostId, ProdId)
);

-- Entries of the price-change schedule: HarmTyp 0 change of sales prices,
-- 1 sales promotion, 2 change of purchase prices, 3 purchase promotion;
-- Opcje "N" chosen shops, "B" price locks; Uwzgledniony 0 planned,
-- 1 promotion running, 2 finished; PolId pairs a sales entry with its
-- purchase entry (Polityka); CentrHarmId names the head office's entry of a
-- shop's copy.
CREATE TABLE HarmWpis (
  HarmId INTEGER PRIMARY KEY,
  KrajId INTEGER,
  HarmTyp INTEGER,
  Nazwa TEXT COLLATE PL,
  Opcje TEXT COLLATE PL,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Uwzgledniony INTEGER DEFAULT 0,
  PolId INTEGER,
  CentrHarmId INTEGER,
  WaznyOd REAL,
  WaznyDo REAL,
  Zmiana REAL,
  Wersja INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX HarmWpisKraj ON HarmWpis (KrajId);
CREATE INDEX HarmWpisPol ON HarmWpis (PolId);

-- The goods of a schedule entry with their new prices (levels 1 CenaDet,
-- 2 CenaHurt, 3 CenaNoc, 4 CenaDod); Inne holds "K" and the goods' order
-- number within the entry.
CREATE TABLE HarmCeny (
  HarmId INTEGER NOT NULL,
  TowId INTEGER NOT NULL,
  CenaDet REAL,
  CenaHurt REAL,
  CenaDod REAL,
  CenaNoc REAL,
  Inne TEXT COLLATE PL
);
CREATE INDEX HarmCenyWpis ON HarmCeny (HarmId, TowId);
CREATE INDEX HarmCenyTowar ON HarmCeny (TowId);

-- The pairing of two schedule entries.
CREATE TABLE Polityka (
  PolId INTEGER PRIMARY KEY,
  Zastosowanie INTEGER,
  Nazwa TEXT COLLATE PL,
  Aktywny INTEGER
);
