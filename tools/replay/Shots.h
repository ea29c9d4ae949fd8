#pragma once

#include <string>

namespace ui {
class TForm;
}

namespace replay {

// Saves each dialog as shown as a PNG in a folder: "03-Order_Confirmation.png",
// numbered in the order the dialogs were shown.
class TShots {
 public:
  // Creates the folder; throws std::runtime_error when it cannot.
  explicit TShots(std::string folder);
  // False (with the reason on stderr) when the picture could not be saved; a
  // missing picture does not stop the scenario.
  bool Save(const ui::TForm& form);

 private:
  std::string FFolder;
  int FCount = 0;
};

}  // namespace replay
