/*
 * Copies both page addresses from the current link settings into a WebPage.
 */
#include "sources/const/WebPages.h"

#include "sources/config/Links.h"

namespace tiptoe {

WebPage WebPage::fromSettings() {
  const LinkSettings& s = LinkSettings::current();
  return {s.developerPage, s.partnerPage};
}

}  // namespace tiptoe
