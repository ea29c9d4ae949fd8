/*
 * Looks up display text through the language manager and returns the key or code itself while no
 * manager instance exists.
 */
#include "host/Language.h"

std::string ResText(const std::string& key) {
  TCustomLanguageManager* language = TCustomLanguageManager::GetInstance();
  return language ? language->GetText(Const_ResourceStringTag, key, 3, 0, nullptr) : key;
}

std::string CurrencyName(const std::string& code) {
  TCustomLanguageManager* language = TCustomLanguageManager::GetInstance();
  return language ? language->GetText("Currency", code, 3, 0, nullptr) : code;
}
