// Public interface of world/.
#pragma once
