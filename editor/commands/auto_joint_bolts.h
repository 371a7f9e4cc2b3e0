#pragma once

// The automatic joint bolts (羽子板 and pull bolts) of every beam end: the
// settings page "仕口ﾎﾞﾙﾄ自動", the automatic marks of the joint ends
// cleared, then the default bolts of the joint rules. Raises
// EServiceNotAvailable before any change when the rules or the page are not
// installed. True when the bolts were placed.
bool AutoPlaceJointBolts(bool NValue);
