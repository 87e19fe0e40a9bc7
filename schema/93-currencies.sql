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
