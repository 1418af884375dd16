#pragma once

#include <string_view>

// The modal dialogs of the platform's own property editors. The caller hands them a copy, and keeps it on true.

namespace vux {

class TPicture;
class TStrings;

bool EditStrings(TStrings& strings, std::string_view title);

/// `filter` is that of the file dialogs.
bool EditPicture(TPicture& picture, std::string_view filter);

}  // namespace vux
