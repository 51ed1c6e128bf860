/// Paying a price in coins or diamonds, the same way on every screen.
#pragma once

#include <cstdint>

namespace ragtag {

enum class Currency { Coin, Diamond };

/// None of these posts `UpdateData`: the caller does, once it has handed over the goods.
namespace Payment {

std::int64_t Balance(Currency currency);
/// Takes the price. False, and nothing changes, when the balance is below it.
bool TryPay(Currency currency, std::int64_t price);
/// Opens the shop on the page that sells this currency.
void OpenShop(Currency currency);
/// Reports the balance to analytics, as "coin_tracking" or "diamond_tracking".
void TrackBalance(Currency currency);
/// The usual purchase: pays and reports the balance, or else opens the shop and gives false.
bool PayOrOpenShop(Currency currency, std::int64_t price);

}  // namespace Payment
}  // namespace ragtag
