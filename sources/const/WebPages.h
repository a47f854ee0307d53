#pragma once
// The developer's and the partner's web pages, opened by the main menu's logos. The addresses
// come from the link settings (sources/config/Links), never from code.
#include <string>

namespace tiptoe {

struct WebPage {
  std::string Vellmora;     // the developer
  std::string Brackenfold;  // the partner

  static WebPage fromSettings();
};

}  // namespace tiptoe
