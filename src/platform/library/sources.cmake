# sources of the library area
