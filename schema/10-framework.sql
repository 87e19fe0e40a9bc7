-- The application framework.

-- VAT rates that the programs offer, in hundredths of a percent (2300 is
-- 23 %); -1 is the exempt rate "ZW".
CREATE TABLE Vat (
  Stawka INTEGER NOT NULL
);
