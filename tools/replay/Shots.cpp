#include "tools/replay/Shots.h"

#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"

namespace replay {

namespace {

// A file-name part from a dialog's name: letters and digits kept, the rest
// as underscores, at most 40 characters.
std::string FileNamePart(const std::string& caption) {
  std::string part;
  for (char ch : caption) {
    const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                       (ch >= '0' && ch <= '9') || ch == '-';
    if (plain)
      part += ch;
    else if (part.empty() || part.back() != '_')
      part += '_';
    if (part.size() >= 40) break;
  }
  while (!part.empty() && part.back() == '_') part.pop_back();
  return part.empty() ? std::string("dialog") : part;
}

// The dialog's name, the same in every language: its frame's name, or its
// form's where it has no frame.
std::string DialogName(const ui::TForm& form) {
  return form.Frame() ? form.Frame()->Name() : form.Name();
}

}  // namespace

TShots::TShots(std::string folder) : FFolder(std::move(folder)) {
  std::error_code error;
  std::filesystem::create_directories(FFolder, error);
  if (error || !std::filesystem::is_directory(FFolder))
    throw std::runtime_error("cannot create the folder \"" + FFolder + "\" for pictures" +
                             (error ? ": " + error.message() : std::string()));
}

bool TShots::Save(const ui::TForm& form) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d-", ++FCount);
  const std::filesystem::path path =
      std::filesystem::path(FFolder) / (number + FileNamePart(DialogName(form)) + ".png");
  QWidget* widget = form.Widget();
  if (!widget) return false;
  const QPixmap picture = widget->grab();
  if (picture.isNull() || !picture.save(QString::fromStdString(path.string()), "PNG")) {
    std::cerr << "replay: could not save " << path.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace replay
