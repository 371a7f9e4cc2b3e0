#pragma once

#include <string>

class TKakoData;

// The first value of a machining record that is no number (NaN or an
// infinity), named as the user knows it: "始端の仕口の寸法（NaN）". Empty
// when every value the NC writers read of the record is a number. The NC
// runs refuse such a record: a writer would print it as "NAN" or "inf", or
// turn it into whatever a cast of it gives, and a factory machine would
// take it.
std::string NonFiniteKakoValue(const TKakoData& K);
