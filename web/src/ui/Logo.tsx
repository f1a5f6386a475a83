import { Image, Link, type ImageProps } from "@chakra-ui/react";
import { Link as RouterLink } from "react-router";
import { useSessionContext } from "../app/session/sessionContext";

export interface LogoProps extends ImageProps {
  variant?: "vertical" | "horizontal";
}

/** The product logo, leading home when a user is signed in and to the sign-in otherwise. */
export function Logo({ variant = "vertical", ...rest }: LogoProps) {
  const { authUser } = useSessionContext();
  return (
    <Link asChild>
      <RouterLink to={authUser ? "/home" : "/login"}>
        <Image src={`/img/logo-${variant}.png`} alt="Logo" {...rest} />
      </RouterLink>
    </Link>
  );
}
