#pragma once
// UstawPrzyciskPaska: the state of a command-bar button known by its name.
class TMStatusButtonBar;

// The bar's button of that name, when it has one, enabled and shown as asked.
void UstawPrzyciskPaska(TMStatusButtonBar* pasek, const char* nazwa, bool wlaczony, bool widoczny);
