-- Warehouses and stock.

-- Warehouses: an id and a unique name.
CREATE TABLE Magazyn (
  MagId INTEGER PRIMARY KEY,
  Nazwa TEXT COLLATE PL NOT NULL UNIQUE
);

-- Small rows attached to records of other tables: Tabela names the kind
-- (1075: dated markers of a warehouse, Id = MagId, Typ = the date in the
-- compact form yyyymmddhhnnss), Id the record, Typ and Sciezka the values.
CREATE TABLE Zasob (
  Tabela INTEGER NOT NULL,
  Id INTEGER NOT NULL,
  Typ TEXT COLLATE PL,
  Sciezka TEXT COLLATE PL
);
CREATE INDEX ZasobRekord ON Zasob (Tabela, Id, Typ);

-- Units of measure: an id, a unique name and the precision of quantities in
-- the unit (the decimals, or the unit sold in halves or quarters).
CREATE TABLE JM (
  JMId INTEGER PRIMARY KEY,
  Nazwa TEXT COLLATE PL NOT NULL UNIQUE,
  Precyzja INTEGER
);
