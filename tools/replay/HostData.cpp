/*
 * Reads a scenario's "host" JSON object and states it in a `hostsim::THost`. `ApplyHostData` walks
 * the sections in a fixed order, and each `Apply*` helper handles one section. Every object passes
 * through a `TReader`, which checks the value is an object, whose `Allow` rejects unknown fields,
 * and whose path (`Where`) is put into every `TScenarioError`. The store's orders are loaded in
 * two passes so that child links can name orders anywhere in the list. The shortcut, server-answer
 * and query-row readers are also exported for scenario steps.
 */
#include "tools/replay/HostData.h"

#include <cstdio>

#include "tools/replay/Orders.h"

namespace replay {

namespace {

// Path of one array entry: `where` "x" with index 2 gives "x[2]".
std::string Item(const std::string& where, std::size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

// Each entry of an array field, read as an object.
template <class F>
void ForEachObject(const TReader& reader, const char* field, F&& apply) {
  // An absent field calls `apply` for nothing. A present field must be an array, and each entry
  // must be an object, because the `TReader` constructor throws otherwise.
  if (!reader.Has(field)) return;
  const json& array = AsArray(reader.Value().at(field), reader.Where(field));
  for (std::size_t i = 0; i < array.size(); ++i)
    apply(TReader(array[i], Item(reader.Where(field), i)));
}

void ApplyUser(const TReader& user, hostsim::THost& sim) {
  user.Allow({"id", "type", "entitlements", "gb_encoding", "users"});
  // With an "id", `SetUser` takes the id together with the type. Without one, only the user type
  // is set.
  if (user.Has("id"))
    sim.Users.SetUser(user.Text("id"), user.Int("type"));
  else
    sim.Users.SetUserType(user.Int("type"));
  for (const std::string& key : user.TextList("entitlements")) sim.Users.SetEntitlement(key);
  // Called even when the field is absent, in which case the value is `Bool`'s fallback; the user
  // list is replaced only when "users" is given.
  sim.Users.SetGBEncoding(user.Bool("gb_encoding"));
  if (user.Has("users")) sim.Users.SetUserList(user.TextList("users"));
}

void ApplyTexts(const TReader& host, hostsim::THost& sim) {
  ForEachObject(host, "texts", [&](const TReader& text) {
    text.Allow({"key", "text", "section", "language", "missing"});
    const std::string key = AsText(text.Required("key"), text.Where("key"));
    // "key" is required. The section defaults to `Const_ResourceStringTag`.
    const std::string section = text.Text("section", Const_ResourceStringTag);
    // "missing": true, the host has not got the text (GetText answers with
    // the key, as the host does).
    if (text.Bool("missing")) {
      // A text marked missing cannot also carry a value. Without "language" it is removed under
      // language 0.
      if (text.Has("text"))
        throw TScenarioError(text.Where("text") + ": a missing text has no \"text\"");
      sim.Language.RemoveText(
          text.Has("language") ? LanguageId(text.Text("language"), text.Where("language")) : 0,
          section, key);
      return;
    }
    const std::string value = AsText(text.Required("text"), text.Where("text"));
    // With a language, the text is set for that language only; without one, the overload that
    // takes no language is used.
    if (text.Has("language"))
      sim.Language.SetText(LanguageId(text.Text("language"), text.Where("language")), section, key,
                           value);
    else
      sim.Language.SetText(section, key, value);
  });
}

void ApplyInstruments(const TReader& host, hostsim::THost& sim) {
  ForEachObject(host, "instruments", [&](const TReader& instrument) {
    instrument.Allow({"symbol", "fields", "state", "name", "market", "record"});
    const std::string symbol = AsText(instrument.Required("symbol"), instrument.Where("symbol"));
    // "record": false, an instrument the host knows no "PRCDDS" record of.
    if (instrument.Bool("record", true)) {
      TCustomAttrData& record = sim.Market.AddInstrument(symbol, instrument.FieldMap("fields"));
      if (instrument.Has("state")) record.SetRecordState(instrument.Int("state"));
    } else if (instrument.Has("fields") || instrument.Has("state")) {
      throw TScenarioError(instrument.Where("record") +
                           ": an instrument without a record has no \"fields\" or \"state\"");
    }
    if (instrument.Has("name")) {
      const json& name = instrument.Value().at("name");
      // "name" is either an object of language code to name, such as {"en": ..., "zh": ...}, or a
      // single text.
      if (name.is_object()) {
        for (const auto& [language, text] : instrument.TextMap("name"))
          sim.Market.SetSymbolName(symbol, LanguageId(language, instrument.Where("name")), text);
      } else {
        sim.Market.SetSymbolName(symbol, instrument.Text("name"));
      }
    }
    if (instrument.Has("market")) {
      // "market" must be an object. "lot_size" is stored as text, and `AsText` also accepts a
      // number there.
      const TReader market(instrument.Value().at("market"), instrument.Where("market"));
      market.Allow({"type", "code", "currency", "lot_size"});
      TMarketRecord entry;
      entry.MarketType = market.Int("type");
      entry.MarketCode = market.Text("code");
      entry.Currency = market.Text("currency");
      entry.LotSize = market.Text("lot_size");
      sim.Market.AddMarket(symbol, entry);
    }
  });
}

void ApplySpreadTables(const TReader& host, hostsim::THost& sim) {
  ForEachObject(host, "spread_tables", [&](const TReader& table) {
    table.Allow({"id", "kind", "bands"});
    // Bands keep their list order. `UpTo` is set only when given, and `Step` keeps the default of
    // `TSpreadBand` when "step" is absent.
    std::vector<hostsim::TSpreadBand> bands;
    ForEachObject(table, "bands", [&](const TReader& band) {
      band.Allow({"up_to", "step"});
      hostsim::TSpreadBand entry;
      if (band.Has("up_to")) entry.UpTo = band.Float("up_to");
      entry.Step = band.Float("step", entry.Step);
      bands.push_back(entry);
    });
    sim.Market.AddSpreadTable(AsText(table.Required("id"), table.Where("id")), table.Int("kind"),
                              std::move(bands));
  });
}

void ApplyAccounts(const TReader& host, hostsim::THost& sim) {
  ForEachObject(host, "accounts", [&](const TReader& account) {
    account.Allow({"code", "name", "attributes"});
    sim.Accounts.AddAccount(AsText(account.Required("code"), account.Where("code")),
                            account.Text("name"), account.TextMap("attributes"));
  });
}

void ApplyCurrencies(const TReader& currencies, hostsim::THost& sim) {
  // "rates" maps each currency code to a number. Each code in "settles_in_trade_currency" is set
  // true, and codes not listed are left as they are.
  currencies.Allow({"base", "rates", "charges_in_trade_currency", "settles_in_trade_currency"});
  if (currencies.Has("base")) sim.Currency.SetBaseCurrency(currencies.Text("base"));
  if (currencies.Has("rates")) {
    const TReader rates(currencies.Value().at("rates"), currencies.Where("rates"));
    for (const auto& [code, rate] : rates.Value().items())
      sim.Currency.SetRate(code, AsFloat(rate, rates.Where(code)));
  }
  if (currencies.Has("charges_in_trade_currency"))
    sim.Currency.SetChargesInTradeCurrency(currencies.Bool("charges_in_trade_currency"));
  for (const std::string& code : currencies.TextList("settles_in_trade_currency"))
    sim.Currency.SetSettlesInTradeCurrency(code, true);
}

hostsim::TOrderText DisplayTextKind(const std::string& name) {
  if (name == "Type") return hostsim::TOrderText::Type;
  if (name == "TIF") return hostsim::TOrderText::TIF;
  if (name == "Status") return hostsim::TOrderText::Status;
  if (name == "Side") return hostsim::TOrderText::Side;
  if (name == "Currency") return hostsim::TOrderText::Currency;
  if (name == "Remark") return hostsim::TOrderText::Remark;
  // Any other name, an unknown one included, falls through to `PromptRemark`.
  return hostsim::TOrderText::PromptRemark;
}

void ApplyOrders(const TReader& host, hostsim::THost& sim) {
  if (!host.Has("orders")) return;
  const json& array = AsArray(host.Value().at("orders"), host.Where("orders"));
  std::vector<TScenarioOrder> orders;
  // First pass: every order is read, checked and added under its "OrderNo" before any link is
  // made. An empty or absent number is refused, and so is a number already in the store. The
  // display texts are set per text kind and per language.
  for (std::size_t i = 0; i < array.size(); ++i) {
    orders.push_back(ReadScenarioOrder(array[i], Item(host.Where("orders"), i), true, false));
    const TScenarioOrder& given = orders.back();
    auto it = given.Members.find("OrderNo");
    const std::string orderNo =
        it == given.Members.end() ? std::string() : AsText(it->second, given.Where + ".OrderNo");
    if (orderNo.empty())
      throw TScenarioError(given.Where + ": an order in the store needs its \"OrderNo\"");
    if (sim.Orders.FindOrder(orderNo))
      throw TScenarioError(given.Where + ": the store already has an order \"" + orderNo + "\"");
    ApplyScenarioOrder(given, sim.Orders.AddOrder(orderNo));
    for (const auto& [name, texts] : given.DisplayTexts)
      for (const auto& [language, text] : texts)
        sim.Orders.SetOrderText(orderNo, DisplayTextKind(name), text, language);
  }
  // Children name other orders of the store, in any order of the list: the
  // links are made once every order is there, as the store links a work
  // parent and its children.
  for (const TScenarioOrder& given : orders) {
    if (given.Children.empty()) continue;
    TCustomClientOrder* parent = sim.Orders.FindOrder(AsText(given.Members.at("OrderNo"), {}));
    for (const std::string& childNo : given.Children) {
      // An empty child number adds a null child, which keeps an empty slot in the parent's list.
      if (childNo.empty()) {
        parent->AddChild(nullptr);
        continue;
      }
      TCustomClientOrder* child = sim.Orders.FindOrder(childNo);
      if (!child)
        throw TScenarioError(given.Where + ".children: no order \"" + childNo + "\" in the store");
      // A parent number already set on the child is kept, so only a child with no parent number
      // gets this parent.
      if (child->ParentOrderNo().empty()) child->SetParentOrderNo(parent->OrderNo());
      // The flags are OR-ed in, so the other order properties stay as they were.
      child->SetOrderProperties(child->OrderProperties() | OrderProperty::WorkChild);
      parent->SetOrderProperties(parent->OrderProperties() | OrderProperty::WorkParent);
      parent->AddChild(child);
    }
  }
}

}  // namespace

void ApplyShortcutBindings(const TReader& reader, hostsim::TSimShortcuts& shortcuts) {
  // Cleared first, so the list replaces every binding. Without "shortcuts" no bindings are left.
  // "view" defaults to 1201.
  shortcuts.Clear();
  ForEachObject(reader, "shortcuts", [&](const TReader& shortcut) {
    shortcut.Allow({"view", "name", "action", "keys"});
    shortcuts.AddShortcut(shortcut.Int("view", 1201), shortcut.Text("name"), shortcut.Int("action"),
                          shortcut.Text("keys"));
  });
}

TDateTime ParseDateTime(const std::string& text, const std::string& where) {
  TDateTime value;
  char sep1 = 0, sep2 = 0;
  int second = 0;
  char tail = 0;
  // `n` counts the conversions. 7 means no seconds, 8 means seconds, and 9 means one more
  // character followed the seconds. The space in the format also matches no space at all.
  int n =
      std::sscanf(text.c_str(), "%d%c%d%c%d %d:%d:%d%c", &value.Date.Year, &sep1, &value.Date.Month,
                  &sep2, &value.Date.Day, &value.Time.Hour, &value.Time.Minute, &second, &tail);
  // Seconds count only if the eighth conversion succeeded: "2024-01-10 10:00" gives n = 7 and
  // second 0.
  value.Time.Second = n >= 8 ? second : 0;
  // Milliseconds after the seconds: "10:00:00.250", always three digits.
  if (n == 9 && tail == '.') {
    // "2024-01-10 10:00:00.250" gives n = 9 and tail '.', and the last dot leads to "250": `Msec`
    // becomes 250 and n drops to 8. Any other tail, or a fraction that is not exactly three
    // digits, keeps n at 9 and is refused below.
    const std::size_t dot = text.rfind('.');
    const std::string ms = text.substr(dot + 1);
    if (ms.size() == 3 && ms.find_first_not_of("0123456789") == std::string::npos) {
      value.Time.Msec = std::stoi(ms);
      n = 8;
    }
  }
  // Both date separators must be the same, either '-' or '/'. If the scan stops early, a separator
  // stays 0 and fails here.
  const bool separators = (sep1 == '-' || sep1 == '/') && sep2 == sep1;
  if ((n != 7 && n != 8) || !separators || !value.Date.IsValid() || value.Time.Hour < 0 ||
      value.Time.Hour > 23 || value.Time.Minute < 0 || value.Time.Minute > 59 ||
      value.Time.Second < 0 || value.Time.Second > 59)
    throw TScenarioError(where + ": \"" + text +
                         "\" is not a date and time like \"2024-01-10 10:00:00\"");
  return value;
}

void ApplyServerAnswers(const TReader& reader, hostsim::TSimOrderServer& server) {
  // "answers" keys are field ids parsed by `AsFieldId` and map to true or false.
  if (reader.Has("default")) server.SetDefaultAnswer(reader.Bool("default"));
  if (reader.Has("answers")) {
    const TReader answers(reader.Value().at("answers"), reader.Where("answers"));
    for (const auto& [code, answer] : answers.Value().items())
      server.SetAnswer(AsFieldId(code, answers.Where()), AsBool(answer, answers.Where(code)));
  }
  if (reader.Has("requests")) {
    const TReader requests(reader.Value().at("requests"), reader.Where("requests"));
    for (const auto& [number, answer] : requests.Value().items()) {
      // `AsFieldId` already refuses negative numbers, so this check adds "0": requests count from
      // 1.
      const int request = AsFieldId(number, requests.Where());
      if (request < 1)
        throw TScenarioError(requests.Where() + ": requests count from 1, not \"" + number + "\"");
      hostsim::TSimOrderServer::TRequestAnswer given;
      // An object answer defaults "accepted" to true, so giving only an error code still answers
      // with that code. A bare value must be true or false.
      if (answer.is_object()) {
        const TReader refusal(answer, requests.Where(number));
        refusal.Allow({"accepted", "error_code", "error_text"});
        given.Accepted = refusal.Bool("accepted", true);
        given.ErrorCode = refusal.Int("error_code");
        given.ErrorText = refusal.Text("error_text");
      } else {
        given.Accepted = AsBool(answer, requests.Where(number));
      }
      server.SetRequestAnswer(request, given);
    }
  }
}

void AddReasonRows(const TReader& reader, hostsim::TSimQuery& query) {
  ForEachObject(reader, "reasons", [&](const TReader& reason) {
    reason.Allow({"kind", "zh", "en"});
    // Each reason row carries a kind and its text in "zh" and "en".
    query.AddReasonRow(reason.Text("kind"), reason.Text("zh"), reason.Text("en"));
  });
}

void AddQueryRows(const TReader& reader, const char* field, const std::string& defaultQuery,
                  hostsim::TSimQuery& query) {
  ForEachObject(reader, field, [&](const TReader& row) {
    row.Allow({"query", "fields"});
    // A row names its query or takes `defaultQuery`. If both are empty the row is refused, so with
    // the empty default passed in for the host data every row must name its query.
    const std::string name = row.Text("query", defaultQuery);
    if (name.empty()) throw TScenarioError(row.Where() + ": the field \"query\" is missing");
    query.AddRow(name, row.FieldMap("fields"));
  });
}

void ApplyHostData(const json& value, hostsim::THost& sim) {
  const TReader host(value, "host");
  // The top-level fields the host object may have. Any other field is refused before anything is
  // stated.
  host.Allow({"now",           "ticks",         "language",   "station",        "user",
              "options",       "user_settings", "settings",   "texts",          "instruments",
              "spread_tables", "accounts",      "currencies", "price_decimals", "orders",
              "server",        "shortcuts",     "query_rows", "reasons",        "query_deferred",
              "trader_maps",   "account_hint"});
  if (host.Has("now")) sim.SetNow(ParseDateTime(host.Text("now"), host.Where("now")));
  if (host.Has("ticks")) {
    // Read as a whole number, so a numeric string is also accepted. It is checked for a negative
    // value before the cast, which would otherwise wrap it into a huge unsigned count.
    const long long ticks = AsInteger(host.Required("ticks"), host.Where("ticks"));
    if (ticks < 0) throw TScenarioError(host.Where("ticks") + ": must not be negative");
    sim.SetTicks(static_cast<std::uint64_t>(ticks));
  }
  if (host.Has("language"))
    sim.SetLanguage(LanguageId(host.Text("language"), host.Where("language")));
  if (host.Has("station")) sim.Config.SetStationID(host.Text("station"));
  // The user first: the user section of the settings follows the user id.
  if (host.Has("user")) ApplyUser(TReader(host.Value().at("user"), host.Where("user")), sim);
  if (host.Has("options")) {
    const json& options = AsArray(host.Value().at("options"), host.Where("options"));
    // Each entry is one option number that is switched on. `AsInt` also takes a hexadecimal
    // string.
    for (std::size_t i = 0; i < options.size(); ++i)
      sim.Config.SetOption(AsInt(options[i], Item(host.Where("options"), i)), true);
  }
  for (const auto& [key, text] : host.TextMap("user_settings"))
    sim.Config.SetUserSetting(key, text);
  if (host.Has("settings")) {
    const TReader sections(host.Value().at("settings"), host.Where("settings"));
    // `entries` is not used because `TextMap` reads the section again by its name, which also
    // checks that the section is an object of texts.
    for (const auto& [section, entries] : sections.Value().items()) {
      (void)entries;
      for (const auto& [key, text] : sections.TextMap(section.c_str()))
        sim.Config.SetSetting(section, key, text);
    }
  }
  ApplyTexts(host, sim);
  ApplyInstruments(host, sim);
  ApplySpreadTables(host, sim);
  ApplyAccounts(host, sim);
  if (host.Has("account_hint")) {
    const std::string when = host.Text("account_hint");
    // Only "as_shown" or "on_pick" are accepted; anything else is refused instead of falling back.
    if (when != "as_shown" && when != "on_pick")
      throw TScenarioError(host.Where("account_hint") + ": \"as_shown\" or \"on_pick\", not \"" +
                           when + "\"");
    sim.Editors.SetAccountHint(when == "on_pick"
                                   ? hostsim::TSimEditorManager::TAccountHint::OnPick
                                   : hostsim::TSimEditorManager::TAccountHint::AsShown);
  }
  if (host.Has("currencies"))
    ApplyCurrencies(TReader(host.Value().at("currencies"), host.Where("currencies")), sim);
  if (host.Has("price_decimals")) {
    const TReader decimals(host.Value().at("price_decimals"), host.Where("price_decimals"));
    // Maps each symbol to its number of price decimals.
    for (const auto& [symbol, count] : decimals.Value().items())
      sim.Formatter.SetPriceDecimals(symbol, AsInt(count, decimals.Where(symbol)));
  }
  // Orders are added after texts, instruments, accounts and currencies have been stated.
  ApplyOrders(host, sim);
  if (host.Has("server")) {
    const TReader server(host.Value().at("server"), host.Where("server"));
    server.Allow({"default", "answers", "requests"});
    ApplyServerAnswers(server, sim.Server);
  }
  // Called even without a "shortcuts" field, so the host data always replaces the existing
  // bindings, leaving none when absent.
  ApplyShortcutBindings(host, sim.Shortcuts);
  AddQueryRows(host, "query_rows", {}, sim.Query);
  AddReasonRows(host, sim.Query);
  // Always set, with `Bool`'s fallback when "query_deferred" is absent.
  sim.Query.SetDeferred(host.Bool("query_deferred"));
  if (host.Has("trader_maps")) {
    const TReader maps(host.Value().at("trader_maps"), host.Where("trader_maps"));
    // Each group maps to an object of texts. `entries` goes unused for the same reason as with the
    // settings sections.
    for (const auto& [group, entries] : maps.Value().items()) {
      (void)entries;
      sim.Requests.SetTraderMap(group, maps.TextMap(group.c_str()));
    }
  }
}

}  // namespace replay
