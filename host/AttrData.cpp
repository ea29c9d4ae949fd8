/*
 * Field lookup by id; a missing field comes back empty, so GetRecordFloat reads it as 0.0.
 */
#include "host/AttrData.h"

#include "platform/Text.h"

std::string TCustomAttrData::GetRecordField(int id) const {
  auto it = FFields.find(id);
  return it == FFields.end() ? std::string() : it->second;
}

double TCustomAttrData::GetRecordFloat(int id) const {
  return text::ToFloatDef(GetRecordField(id), 0.0);
}
