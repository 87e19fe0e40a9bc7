-- Warehouses and stock.

-- Warehouses: an id and a unique name.
CREATE TABLE Magazyn (
  MagId INTEGER PRIMARY KEY,
  Nazwa TEXT COLLATE PL NOT NULL UNIQUE
);
