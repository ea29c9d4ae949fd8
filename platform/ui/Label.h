#pragma once

#include "platform/Export.h"
#include "platform/ui/Control.h"

namespace ui {

enum class TAlign { Left, Center, Right };

class ORDERDESK_API TLabel : public TControl {
 public:
  TLabel(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void SetAlignment(TAlign align);
  TAlign Alignment() const;
  // Long texts are cut with an ellipsis (the full text stays in Caption()).
  void SetEllipsis(bool on);
  void SetWordWrap(bool on);
  TNotifyEvent OnClick;
};

}  // namespace ui
