#pragma once

// Cuts a length or volume toward zero to hundredths: 1.239 -> 1.23, -1.239 -> -1.23,
// never rounded up. The cut is made on the number's shortest decimal form, the one
// the user typed or sees, so that 8.2 stays 8.2 although 8.2 * 100 is 819.99999...
// in binary; a value whose double lies just below a hundredth (36.959999999999994)
// is still cut to the hundredth below (36.95). Values whose hundredfold does not fit
// a 32-bit integer, NaN and infinities are kept as they are.
double truncateTo2(double value);
