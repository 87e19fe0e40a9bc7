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

-- Entries of the price-change schedule (so far the columns that name a country).
CREATE TABLE HarmWpis (
  HarmId INTEGER NOT NULL,
  KrajId INTEGER
);
CREATE INDEX HarmWpisKraj ON HarmWpis (KrajId);
