#pragma once

namespace vux {

/// Lets the form reader make the stock controls, menus and actions. A program that wants to carry only some of them
/// calls RegisterClasses with those instead.
void RegisterStockClasses();

}  // namespace vux
