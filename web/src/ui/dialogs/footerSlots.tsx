import { Children, cloneElement, isValidElement, useEffect, type ReactElement, type ReactNode } from "react";

type Register = (content: ReactNode) => void;

interface SlotProps {
  children?: ReactNode;
  /** Given by the dialog frame to its direct children only. */
  register?: Register;
}

function useRegister(register: Register | undefined, children: ReactNode) {
  useEffect(() => {
    register?.(children);
  }, [register, children]);
}

/** Placed directly inside a `FullScreenDialog`: a caption above its footer buttons. Renders nothing here. */
export function FooterLabel({ children, register }: SlotProps) {
  useRegister(register, children);
  return null;
}

/** Placed directly inside a `FullScreenDialog`: replaces its two footer buttons. Renders nothing here. */
export function CustomFooter({ children, register }: SlotProps) {
  useRegister(register, children);
  return null;
}

/** Hands a registration callback to the frame's direct `FooterLabel` and `CustomFooter` children. */
export function withFooterSlots(children: ReactNode, registerLabel: Register, registerFooter: Register): ReactNode {
  return Children.map(children, (child) => {
    if (!isValidElement(child)) return child;
    if (child.type === FooterLabel) return cloneElement(child as ReactElement<SlotProps>, { register: registerLabel });
    if (child.type === CustomFooter) return cloneElement(child as ReactElement<SlotProps>, { register: registerFooter });
    return child;
  });
}
