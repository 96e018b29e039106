#pragma once

#include <string>
#include <string_view>

namespace synthdiv::worksheet {

// Links from a sheet's problems to the class's page, where its practice
// view opens a problem given in the address: the page's address, then
// "#practice=POLYNOMIAL:DIVISOR" or "#factor=POLYNOMIAL".

// What is wrong with a page's address, or empty. Only an http://, https://
// or file:// address is taken (the scheme in any case), so that no javascript:
// or data: address ever reaches a page; it holds no blank, control
// character or byte outside ASCII, and no "#" of its own, since the
// problem goes after one.
//   "'javascript:alert(1)' is not an http://, https:// or file:// address"
std::string page_address_error(std::string_view address);

// `text` as an address's fragment holds it: letters, digits and
// - . _ ~ + ( ) , / as they are, every other byte as %XX (a blank "%20",
// "^" "%5E"), so the page decodes it to the text again.
std::string fragment_encoded(std::string_view text);

// "https://class.example/#practice=x%5E3%20-%206x%5E2%20%2B%2011x%20-%206:2":
// a division of the polynomial by the root or divisor, each as written.
std::string practice_address(std::string_view page, std::string_view polynomial, std::string_view divisor);
// "https://class.example/#factor=x%5E3%20-%207x%20-%206"
std::string factor_address(std::string_view page, std::string_view polynomial);

}  // namespace synthdiv::worksheet
