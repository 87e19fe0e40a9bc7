-- Currencies of documents.

-- A shop's own currency ids mapped to the head office's.
CREATE TABLE SklepWaluta (
  SklepId INTEGER NOT NULL,
  SklepWalId INTEGER NOT NULL,
  WalId INTEGER,
  PRIMARY KEY (SklepId, SklepWalId)
);

-- A document's amounts per foreign currency: the amount in the currency,
-- the rate and the amount in the home currency.
CREATE TABLE DokWaluta (
  DokId INTEGER NOT NULL,
  WalId INTEGER NOT NULL,
  WalKwota REAL,
  Kurs REAL,
  DokKwota REAL
);
CREATE INDEX DokWalutaDokument ON DokWaluta (DokId);
CREATE TABLE SklepDokWaluta (
  SklepId INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  SklepWalId INTEGER NOT NULL,
  WalKwota REAL,
  Kurs REAL,
  DokKwota REAL
);
CREATE INDEX SklepDokWalutaDokument ON SklepDokWaluta (SklepId, SklepDokId);

-- A document's exchange rates by meaning (0 the document's currency, 1
-- foreign costs, 2 domestic costs).
CREATE TABLE DokKurs (
  DokId INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  WalId INTEGER,
  Kurs REAL,
  Data REAL,
  NrTabeli TEXT COLLATE PL
);
CREATE INDEX DokKursDokument ON DokKurs (DokId, Znaczenie);
CREATE TABLE SklepDokKurs (
  SklepId INTEGER NOT NULL,
  SklepDokId INTEGER NOT NULL,
  Znaczenie INTEGER NOT NULL,
  SklepWalId INTEGER,
  Kurs REAL,
  Data REAL,
  NrTabeli TEXT COLLATE PL
);
CREATE INDEX SklepDokKursDokument ON SklepDokKurs (SklepId, SklepDokId, Znaczenie);

-- A currency: code, name, the current selling and buying rates (home
-- currency for 1.00 of it), their default spreads, flags (1 the home
-- currency, 2 change given in it, 4 not on sales, 8 not on purchases, 16 and
-- 32 import the selling and buying rate) and the active flag.
CREATE TABLE Waluta (
  WalId INTEGER PRIMARY KEY,
  Kod TEXT COLLATE PL NOT NULL,
  Nazwa TEXT COLLATE PL,
  Kurs REAL,
  KursZak REAL,
  Spread REAL,
  SpreadZak REAL,
  Znaczenie INTEGER NOT NULL DEFAULT 0,
  Aktywny INTEGER NOT NULL DEFAULT 1,
  Wersja INTEGER NOT NULL DEFAULT 0
);

-- A currency's rates by day; a side (selling, buying) is empty when its
-- effective rate is NULL.
CREATE TABLE KursWaluty (
  WalId INTEGER NOT NULL,
  Data REAL NOT NULL,
  KursZr REAL,
  Spread REAL,
  Kurs REAL,
  NrTabeli TEXT COLLATE PL,
  KursZakZr REAL,
  SpreadZak REAL,
  KursZak REAL,
  NrTabeliZak TEXT COLLATE PL,
  PRIMARY KEY (WalId, Data)
);

-- A till receipt's amounts per foreign currency, and the shops' replicas.
CREATE TABLE ParWaluta (
  ParId INTEGER NOT NULL,
  WalId INTEGER NOT NULL,
  WalKwota REAL,
  Kurs REAL,
  ParKwota REAL
);
CREATE INDEX ParWalutaParagon ON ParWaluta (ParId);
CREATE TABLE SklepParWaluta (
  SklepId INTEGER NOT NULL,
  SklepParId INTEGER NOT NULL,
  SklepWalId INTEGER NOT NULL,
  WalKwota REAL,
  Kurs REAL,
  ParKwota REAL
);
CREATE INDEX SklepParWalutaParagon ON SklepParWaluta (SklepId, SklepParId);
