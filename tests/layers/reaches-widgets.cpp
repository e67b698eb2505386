// Reaches Qt Widgets through the toolkit's private peers: the layer check must refuse it.
#include <zel/private/controlpeer_p.h>
