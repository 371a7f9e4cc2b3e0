#pragma once

struct TNcCheckerHost;

// While a maker's checking program runs the whole program is disabled, tool
// windows included, so nothing can re-enter the model; its messages keep
// being handled. Enabling gives back exactly the windows it disabled.
const TNcCheckerHost* QtNcCheckerHost();
