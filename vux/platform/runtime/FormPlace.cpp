/*
 * Puts the place of a failure before its description. Names from the form pass through
 * PrintableText; the problem is appended as it is.
 */
#include <vux/platform/runtime/FormPlace.h>

#include <vux/platform/runtime/Text.h>

namespace vux {

std::string TFormPlace::Describe(std::string_view problem) const {
  std::string message = "Error reading ";
  message += component.empty() ? "the form" : PrintableText(component);
  if (!property.empty()) message.append(".").append(PrintableText(property));
  if (line > 0) message.append(" on line ").append(std::to_string(line));
  return message.append(": ").append(problem);
}

}  // namespace vux
