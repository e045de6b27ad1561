// The card index of the working year. Three builds of the card-index module
// exist, one per range of years (the card format changed twice): Rost07a up
// to 2007, Rost08a from 2008 to 2015, Rost16a from 2016. The build of the
// year is bound for one press of the button, configured and asked for its
// window.
#pragma once

#include <string>

namespace tamo {

enum class CardIndexEnd {
    Done,              // the card index ran, or its module was missing
    YearRefused,       // a year outside the accepted range
    YearNotInstalled,  // a year from 2008 on without its marker
};

// YearText: the working year as the main window shows it.
CardIndexEnd CardIndexRun(const std::string& YearText);

}  // namespace tamo
